/*
 * Handles the buttons of the editor's top bar and brings an edited collage cell back to its
 * collage. Done sets m_isFinishing, which blocks further presses of back and done, and applies a
 * pending change first. Success, or having nothing to apply, leads to applyDoneHandler, which
 * hands over the image after a short delay and leaves the editor; a failed apply just enables the
 * bar again.
 */
#include "editor/EditorTopMenu.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "core/Shell.h"
#include "editor/EditorContainer.h"

namespace {

constexpr int handBackMs = 50;

} // namespace

EditorTopMenu::EditorTopMenu(EditorContainer& editor) : m_editor(editor) {
    connect(&editor, &EditorContainer::applyed, this, &EditorTopMenu::applyDoneHandler);
    connect(&editor, &EditorContainer::applyFailed, this, [this] { setFinishing(false); });
}

void EditorTopMenu::setBackToCollage(bool isBackToCollage) {
    m_isBackToCollage = isBackToCollage;
    emit changed();
}

void EditorTopMenu::backButton_clickHandler() {
    Shell& shell = m_editor.services().shell;
    if (m_isFinishing)
        return;
    // Outside a collage, back leaves at once; for a cell it asks first, as going back clears the
    // history.
    if (!m_isBackToCollage) {
        shell.openDashboard(DashboardOrigin::View);
        return;
    }
    shell.openGeneralConfirmationPanel(qtTrId("are_you_sure_cancel"), [this](Answer answer) {
        if (answer == Answer::Ok)
            collageBackHandler();
    });
}

void EditorTopMenu::doneButton_clickHandler() {
    if (m_isFinishing)
        return;
    setFinishing(true);
    // applyImage reports through applyed or applyFailed, so the rest of the work waits for the
    // signal.
    if (m_editor.services().editState.isPending()) {
        m_editor.applyImage();
        return;
    }
    m_editor.services().shell.openProgressPanel(qtTrId("please_wait") + "...");
    applyDoneHandler();
}

void EditorTopMenu::share() {
    emit saveMenuRequested();
    m_editor.services().analytics.GaTrackerEvent("PHOTO_EDITOR", "SAVE", "CLICKED");
}

void EditorTopMenu::pickNewPhoto() {
    m_editor.services().analytics.GaTrackerEvent("UPLOAD", "UPLOAD_TYPE", "CAMERAROLL_TOP");
    emit pickerRequested();
}

void EditorTopMenu::setFinishing(bool isFinishing) {
    m_isFinishing = isFinishing;
    emit changed();
}

void EditorTopMenu::applyDoneHandler() {
    // An apply that Done did not start ends here, and the user stays in the editor.
    if (!m_isFinishing)
        return;
    m_handBack.start(handBackMs, [this] {
        setFinishing(false);
        m_editor.services().shell.closeProcessPanel();
        const History& history = m_editor.history();
        // A history with a single entry counts as unedited and sends no image. The image has to go
        // out before collageBackHandler, which clears the history.
        if (history.historyList().size() > 1)
            emit cellEdited(history.readedBitmapData());
        collageBackHandler();
    });
}

void EditorTopMenu::collageBackHandler() {
    m_editor.leaveTool();
    m_editor.history().clearHistory();
    setBackToCollage(false);
    m_editor.services().shell.changeState(ViewState::Collage);
    // Sent last, so listeners find the history cleared and the view change already requested.
    emit returnedToCollage();
}
