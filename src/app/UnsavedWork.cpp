#include "app/UnsavedWork.h"

#include "collage/Collage.h"
#include "core/EditState.h"
#include "core/Shell.h"
#include "photo/History.h"

UnsavedWork::UnsavedWork(Shell& shell, History& history, Collage& collage, const EditState& editState)
    : m_shell(shell), m_history(history), m_collage(collage), m_editState(editState) {
    connect(&history, &History::aboutToReplacePhoto, this, [this] {
        ++m_stepsChanges;
        m_photoIsUnsaved = false;
        m_savedAction.reset();
    });
    connect(&history, &History::history_edded, this, &UnsavedWork::stepAdded);
    connect(&history, &History::history_readed, this, &UnsavedWork::stepShown);
    connect(&history, &History::cleared, this, &UnsavedWork::stepsDropped);

    PhotoGrid& grid = *collage.photoGrid();
    const auto changed = [this] { ++m_collageChanges; };
    connect(&grid.layout(), &Template::edited, this, changed);
    connect(&grid, &PhotoGrid::backgroundChanged, this, changed);
    connect(&grid.items().layer(), &FreeItemLayer::edited, this, changed);
    // Photos that find no cell in a layout are gone with it, and a picture already saved holds them only as they were.
    collage.checkBeforeDroppingPhotos(
        [this](std::function<void()> drop) { collageIsUnsaved() ? ask(std::move(drop)) : drop(); });
}

bool UnsavedWork::collageIsUnsaved() const {
    const std::vector<TemplateChild>& cells = m_collage.photoGrid()->layout().cells();
    return m_savedCollage != m_collageChanges && std::ranges::any_of(cells, &TemplateChild::photo);
}

UnsavedWork::Work UnsavedWork::shown(ViewState state) const {
    return {.state = state, .steps = m_stepsChanges, .step = m_history.currentAction(), .collage = m_collageChanges};
}

void UnsavedWork::saved(const Work& work) {
    if (work.state == ViewState::Collage) {
        m_savedCollage = work.collage;
    } else if (work.state == ViewState::PhotoEditor && work.steps == m_stepsChanges &&
               !m_history.historyList().empty()) {
        m_savedAction = work.step;
        m_photoIsUnsaved = m_history.currentAction() != work.step;
    }
}

void UnsavedWork::askBeforeDropping(Dropped what, std::function<void()> drop) {
    const bool isLeaving = what == Dropped::Everything;
    if (!photoIsUnsaved() && !(isLeaving && (collageIsUnsaved() || m_editState.isPending())))
        drop();
    else
        ask(std::move(drop));
}

void UnsavedWork::ask(std::function<void()> drop) {
    m_shell.openGeneralConfirmationPanel(qtTrId("unsaved_changes"), [drop = std::move(drop)](Answer answer) {
        if (answer == Answer::Ok)
            drop();
    });
}

void UnsavedWork::stepAdded() {
    ++m_stepsChanges;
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
    ++m_stepsChanges;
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
