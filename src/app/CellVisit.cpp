#include "app/CellVisit.h"

#include "collage/canvas/PhotoGrid.h"
#include "core/Shell.h"
#include "editor/EditorContainer.h"
#include "photo/Upload.h"

namespace {

/// Lets the busy indicator open before the work that blocks the screen.
constexpr int handOverMs = 500;

} // namespace

CellVisit::CellVisit(PhotoGrid& grid, EditorContainer& editor, Upload& upload)
    : m_grid(grid), m_editor(editor), m_upload(upload) {
    connect(grid.photoOptionsMenu(), &PhotoOptionsMenu::editorWanted, this, &CellVisit::begin);
    connect(&editor.topMenu(), &EditorTopMenu::cellEdited, &grid.photos(), &CellPhotos::setSelectedChildBitmapData);
    connect(&editor.topMenu(), &EditorTopMenu::returnedToCollage, &grid.photos(), &CellPhotos::reBackup);
}

void CellVisit::begin() {
    if (m_grid.photos().getSelectedChildBitmapData().isNull())
        return;
    m_editor.history().clearHistory();
    m_editor.services().shell.openProgressPanel(qtTrId("downloading"));
    m_handOver.start(handOverMs, [this] { handOver(); });
}

void CellVisit::handOver() {
    Shell& shell = m_editor.services().shell;
    const Image photo = m_grid.photos().getSelectedChildBitmapData();
    if (photo.isNull()) {
        shell.closeProcessPanel();
        return;
    }
    m_grid.layout().backupAndDisposeBitmap(false);
    m_editor.topMenu().setBackToCollage(true);
    shell.changeState(ViewState::PhotoEditor);
    m_upload.handleComplateNext(photo);
    if (!m_editor.history().historyList().empty())
        shell.openGestureHelp(GestureHelp::Zoom);
}
