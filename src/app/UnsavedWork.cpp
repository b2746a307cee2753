#include "app/UnsavedWork.h"

#include "collage/Collage.h"
#include "core/Shell.h"
#include "photo/History.h"

UnsavedWork::UnsavedWork(Shell& shell, History& history, Collage& collage)
    : m_shell(shell), m_history(history), m_collage(collage) {
    connect(&history, &History::aboutToReplacePhoto, this, [this] {
        m_photoIsUnsaved = false;
        m_savedAction.reset();
    });
    connect(&history, &History::history_edded, this, &UnsavedWork::stepAdded);
    connect(&history, &History::history_readed, this, &UnsavedWork::stepShown);
    connect(&history, &History::cleared, this, &UnsavedWork::stepsDropped);

    PhotoGrid& grid = *collage.photoGrid();
    const auto changed = [this] { m_collageIsSaved = false; };
    // A selection only marks a cell; the collage stays as it was.
    connect(&grid.layout(), &Template::selectionChanged, this, [this] { m_isSelecting = true; });
    connect(&grid.layout(), &Template::changed, this, [this, changed] {
        if (!std::exchange(m_isSelecting, false))
            changed();
    });
    connect(&grid, &PhotoGrid::backgroundChanged, this, changed);
    const FreeItemLayer& items = grid.items().layer();
    connect(&items, &FreeItemLayer::itemAdded, this, changed);
    connect(&items, &FreeItemLayer::orderChanged, this, changed);
    connect(&items, &FreeItemLayer::textDeleted, this, changed);
    connect(&items, &FreeItemLayer::goodieDeleted, this, changed);
}

bool UnsavedWork::collageIsUnsaved() const {
    const std::vector<TemplateChild>& cells = m_collage.photoGrid()->layout().cells();
    return !m_collageIsSaved && std::ranges::any_of(cells, &TemplateChild::photo);
}

void UnsavedWork::saved(ViewState state) {
    if (state == ViewState::Collage) {
        m_collageIsSaved = true;
    } else if (state == ViewState::PhotoEditor && !m_history.historyList().empty()) {
        m_photoIsUnsaved = false;
        m_savedAction = m_history.currentAction();
    }
}

void UnsavedWork::askBeforeDropping(Dropped what, std::function<void()> drop) {
    if (!photoIsUnsaved() && !(what == Dropped::Everything && collageIsUnsaved())) {
        drop();
        return;
    }
    m_shell.openGeneralConfirmationPanel(qtTrId("unsaved_changes"), [drop = std::move(drop)](Answer answer) {
        if (answer == Answer::Ok)
            drop();
    });
}

void UnsavedWork::stepAdded() {
    m_stepCount = m_history.historyList().size();
    // The first step is the photo as it was opened.
    if (m_stepCount > 1) {
        m_photoIsUnsaved = true;
        m_savedAction.reset();
    }
}

void UnsavedWork::stepShown() {
    if (m_savedAction)
        m_photoIsUnsaved = m_history.currentAction() != *m_savedAction;
}

void UnsavedWork::stepsDropped() {
    const size_t left = m_history.historyList().size();
    if (left == 0) {
        m_photoIsUnsaved = false;
        m_savedAction.reset();
    } else if (m_savedAction) {
        // Only the newest step is kept, and it becomes the first.
        m_savedAction = *m_savedAction + 1 == static_cast<int>(m_stepCount) ? std::optional(0) : std::nullopt;
        if (!m_savedAction)
            m_photoIsUnsaved = true;
    }
    m_stepCount = left;
}
