/*
 * Shows the stored choice of folder and writes the answer to the settings before closing, so that
 * whatever the closing sets off already finds the new choice.
 */
#include "sharing/DefaultCameraFolderAskingPanel.h"

#include "core/Settings.h"

DefaultCameraFolderAskingPanel::DefaultCameraFolderAskingPanel(Stage& stage, Settings& settings)
    : PopUp(stage, "Sharing/DefaultCameraFolderAskingView"), m_settings(settings) {}

bool DefaultCameraFolderAskingPanel::saveToFolder() const {
    return m_settings.isImageSaveToZolvaniFolder();
}

void DefaultCameraFolderAskingPanel::saveToFolder_changeHandler(bool toOwnAlbum) {
    m_settings.imageSaveToDefaultFolder(toOwnAlbum);
    close();
}
