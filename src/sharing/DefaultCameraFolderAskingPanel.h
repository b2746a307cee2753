#pragma once

#include "core/PopUp.h"

class Settings;

/// Asks whether saved pictures go into the app's own album. Android only.
class DefaultCameraFolderAskingPanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool saveToFolder READ saveToFolder CONSTANT)

public:
    DefaultCameraFolderAskingPanel(Stage& stage, Settings& settings);

    bool saveToFolder() const;
    /// Stores the answer and closes.
    Q_INVOKABLE void saveToFolder_changeHandler(bool toOwnAlbum);

private:
    Settings& m_settings;
};
