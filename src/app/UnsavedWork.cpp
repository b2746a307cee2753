#include "app/UnsavedWork.h"

#include "collage/Collage.h"
#include "core/Shell.h"
#include "editor/EditorContainer.h"
#include "items/text/KeyBoardDonePanel.h"
#include "photo/History.h"

UnsavedWork::UnsavedWork(Shell& shell, History& history, const Screens& screens)
    : m_shell(shell), m_history(history), m_collage(screens.collage), m_photoEditor(screens.photoEditor),
      m_keyboardPanel(screens.keyboardPanel) {
    PhotoGrid& grid = *m_collage.photoGrid();
    const auto changed = [this] { ++m_collageChanges; };
    connect(&grid.layout(), &Template::edited, this, changed);
    connect(&grid, &PhotoGrid::backgroundChanged, this, changed);
    connect(&grid.items().layer(), &FreeItemLayer::edited, this, changed);
    // Photos that find no cell in a layout are gone with it, and a picture already saved holds them only as they were.
    m_collage.checkBeforeDroppingPhotos([this](int leftOut, std::function<void()> drop) {
        collageIsUnsaved() ? ask(qtTrId("layout_leaves_out_photos", leftOut), std::move(drop)) : drop();
    });
}

bool UnsavedWork::photoIsUnsaved() const {
    const quint64 shown = m_history.currentPicture();
    return shown != 0 && shown != m_history.openedPicture() && shown != m_savedPicture;
}

bool UnsavedWork::collageIsUnsaved() const {
    const std::vector<TemplateChild>& cells = m_collage.photoGrid()->layout().cells();
    return m_savedCollage != m_collageChanges && std::ranges::any_of(cells, &TemplateChild::photo);
}

UnsavedWork::Work UnsavedWork::shown(ViewState state) const {
    return {.state = state, .picture = m_history.currentPicture(), .collage = m_collageChanges};
}

void UnsavedWork::saved(const Work& work) {
    if (work.state == ViewState::Collage)
        m_savedCollage = work.collage;
    else if (work.state == ViewState::PhotoEditor)
        m_savedPicture = work.picture;
}

void UnsavedWork::askBeforeDropping(Dropped what, std::function<void()> drop) {
    const bool isLeaving = what == Dropped::Everything;
    // As when the window is closed again: the question that shows asks that already.
    if (isLeaving && m_asksBeforeLeaving)
        return;
    const bool leavesPending = m_photoEditor.holdsChange() || m_keyboardPanel.holdsTyping();
    if (!photoIsUnsaved() && !(isLeaving && (collageIsUnsaved() || leavesPending)))
        drop();
    else
        // Leaving says so, for the question about what was under way may wait beneath it.
        ask(qtTrId(isLeaving ? "quit_unsaved_changes" : "unsaved_changes"), std::move(drop), isLeaving);
}

void UnsavedWork::ask(const QString& question, std::function<void()> drop, bool isLeaving) {
    m_asksBeforeLeaving = m_asksBeforeLeaving || isLeaving;
    m_shell.openGeneralConfirmationPanel(question, [this, isLeaving, drop = std::move(drop)](Answer answer) {
        if (isLeaving)
            m_asksBeforeLeaving = false;
        if (answer == Answer::Ok)
            drop();
    });
}
