#include "app/CellVisit.h"

#include "collage/canvas/PhotoGrid.h"
#include "core/Shell.h"
#include "core/Stage.h"
#include "editor/EditorContainer.h"
#include "photo/Upload.h"

namespace {

/// Lets the busy indicator open before the work that blocks the screen.
constexpr int handOverMs = 500;

} // namespace

CellVisit::CellVisit(PhotoGrid& grid, EditorContainer& editor, Upload& upload, DropGuard& dropGuard)
    : m_grid(grid), m_editor(editor), m_upload(upload), m_dropGuard(dropGuard) {
    connect(grid.photoOptionsMenu(), &PhotoOptionsMenu::editorWanted, this, &CellVisit::begin);
    connect(&editor.topMenu(), &EditorTopMenu::cellEdited, this, &CellVisit::handBack);
    connect(&editor.topMenu(), &EditorTopMenu::returnedToCollage, &grid.photos(), &CellPhotos::reBackup);
    connect(&editor.history(), &History::aboutToReplacePhoto, this,
            [this] { m_editor.topMenu().setBackToCollage(false); });
}

void CellVisit::begin() {
    if (!m_grid.photos().getSelectedChildBitmapData().isNull())
        m_dropGuard.askBeforeDropping(Dropped::Photo, [this] { fetch(); });
}

void CellVisit::fetch() {
    m_editor.history().clearHistory();
    m_editor.services().shell.openProgressPanel(qtTrId("downloading"));
    m_handOver.start(handOverMs, [this] { handOver(); });
}

void CellVisit::handOver() {
    Shell& shell = m_editor.services().shell;
    // After Cancel the user is where they were, and the visit goes on; an OK that quits is carried out first.
    if (m_editor.services().stage.showsQuestion()) {
        shell.afterQuestions(this, [this] { m_handOver.start(0, [this] { handOver(); }); });
        return;
    }
    const Image photo = m_grid.photos().getSelectedChildBitmapData();
    shell.closeProcessPanel();
    // The back key or another app may have led elsewhere in the meantime.
    if (photo.isNull() || shell.currentState() != ViewState::Collage || m_editor.services().stage.showsPopUp())
        return;
    m_visitor = m_grid.layout().selectedPhoto();
    m_grid.layout().backupAndDisposeBitmap(false);
    shell.changeState(ViewState::PhotoEditor);
    m_upload.handleComplateNext(photo);
    m_editor.topMenu().setBackToCollage(true);
    if (!m_editor.history().historyList().empty())
        shell.openGestureHelp(GestureHelp::Zoom);
}

void CellVisit::handBack(const Image& edited) {
    // A photo that has arrived since may have taken the selection.
    m_grid.layout().select(m_visitor);
    m_grid.photos().setSelectedChildBitmapData(edited);
}
