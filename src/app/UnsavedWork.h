#pragma once

#include "core/ViewState.h"
#include "dashboard/DropGuard.h"

#include <QObject>
#include <optional>

class Collage;
class History;
class Shell;

/// Knows whether the photo being edited and the collage hold work that no save holds, and asks before it goes.
class UnsavedWork : public QObject, public DropGuard {
    Q_OBJECT

public:
    UnsavedWork(Shell& shell, History& history, Collage& collage);

    /// The history has steps beyond the photo as it was opened, and the step shown is not the one last saved.
    bool photoIsUnsaved() const { return m_photoIsUnsaved; }
    /// The collage holds a photo, and has changed since it was last saved.
    bool collageIsUnsaved() const;

    /// The finished picture of this view is in the gallery.
    void saved(ViewState state);
    void askBeforeDropping(Dropped what, std::function<void()> drop) override;

private:
    void stepAdded();
    void stepShown();
    void stepsDropped();

    Shell& m_shell;
    History& m_history;
    Collage& m_collage;
    bool m_photoIsUnsaved = false;
    /// The step that was saved, while it is still the same step.
    std::optional<int> m_savedAction;
    /// How many steps there were before the last change of their number.
    size_t m_stepCount = 0;
    bool m_collageIsSaved = false;
    bool m_isSelecting = false;
};
