#pragma once

#include "core/ViewState.h"
#include "dashboard/DropGuard.h"

#include <QObject>
#include <optional>

class Collage;
class EditorContainer;
class History;
class KeyBoardDonePanel;
class Shell;

/// Knows whether the photo being edited and the collage hold work that no save holds, and asks before it goes.
class UnsavedWork : public QObject, public DropGuard {
    Q_OBJECT

public:
    /// The work that a view shows at one moment, as far as a later save of its picture needs to know it.
    struct Work {
        ViewState state = ViewState::Voy;
        /// The history's number of the picture shown.
        quint64 picture = 0;
        /// Counts the changes to the collage.
        int collage = 0;
    };

    /// Where work lies that is not yet in the history.
    struct Screens {
        const EditorContainer& photoEditor;
        Collage& collage;
        const KeyBoardDonePanel& keyboardPanel;
    };

    UnsavedWork(Shell& shell, History& history, const Screens& screens);

    /// The picture shown is neither the photo as it was opened nor the one last saved. Stepping back to either leaves
    /// nothing to lose, whatever steps lie ahead.
    bool photoIsUnsaved() const;
    /// The collage holds a photo, and has changed since it was last saved.
    bool collageIsUnsaved() const;

    Work shown(ViewState state) const;
    /// A picture made of `work` is kept. Whatever has changed since is still unsaved.
    void saved(const Work& work);
    /// Leaving the app also drops an edit that a tool shows and that has not been applied, and a wording typed and not
    /// yet confirmed. The back key steps out of either first, which drops it anyway; closing the window does not.
    void askBeforeDropping(Dropped what, std::function<void()> drop) override;
    /// The question whether to quit shows, or waits beneath another.
    bool asksBeforeLeaving() const { return m_asksBeforeLeaving; }

private:
    void ask(const QString& question, std::function<void()> drop, bool isLeaving = false);

    Shell& m_shell;
    History& m_history;
    Collage& m_collage;
    const EditorContainer& m_photoEditor;
    const KeyBoardDonePanel& m_keyboardPanel;
    /// The picture that the last save holds.
    quint64 m_savedPicture = 0;
    int m_collageChanges = 0;
    std::optional<int> m_savedCollage;
    bool m_asksBeforeLeaving = false;
};
