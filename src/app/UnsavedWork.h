#pragma once

#include "core/ViewState.h"
#include "dashboard/DropGuard.h"

#include <QObject>
#include <optional>

class Collage;
class History;
struct EditState;
class Shell;

/// Knows whether the photo being edited and the collage hold work that no save holds, and asks before it goes.
class UnsavedWork : public QObject, public DropGuard {
    Q_OBJECT

public:
    /// The work that a view shows at one moment, as far as a later save of its picture needs to know it.
    struct Work {
        ViewState state = ViewState::Voy;
        /// Counts the changes to the photo's steps, after which a step's number names another picture.
        int steps = 0;
        int step = 0;
        /// Counts the changes to the collage.
        int collage = 0;
    };

    UnsavedWork(Shell& shell, History& history, Collage& collage, const EditState& editState);

    /// The history has steps beyond the photo as it was opened, and the step shown is not the one last saved.
    bool photoIsUnsaved() const { return m_photoIsUnsaved; }
    /// The collage holds a photo, and has changed since it was last saved.
    bool collageIsUnsaved() const;

    Work shown(ViewState state) const;
    /// A picture made of `work` is kept. Whatever has changed since is still unsaved.
    void saved(const Work& work);
    /// Leaving the app also drops an edit that a tool shows and that has not been applied. The back key steps out of
    /// the tool first, which drops it anyway; closing the window does not.
    void askBeforeDropping(Dropped what, std::function<void()> drop) override;

private:
    void ask(std::function<void()> drop);
    void stepAdded();
    void stepShown();
    void stepsDropped();

    Shell& m_shell;
    History& m_history;
    Collage& m_collage;
    const EditState& m_editState;
    bool m_photoIsUnsaved = false;
    /// The step that was saved, while it is still the same step.
    std::optional<int> m_savedAction;
    /// How many steps there were before the last change of their number.
    size_t m_stepCount = 0;
    int m_stepsChanges = 0;
    int m_collageChanges = 0;
    std::optional<int> m_savedCollage;
};
