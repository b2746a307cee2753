#pragma once

#include "desktop/screens/DeviceScreen.h"
#include "desktop/screens/FolderBrowser.h"

/// Saves a picture under a name and in a folder of the user's choice, never over another file. It answers "OK" with
/// the file's path, "CANCEL" or "ERROR".
class SaveAsScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FolderBrowser* browser READ browser CONSTANT)
    Q_PROPERTY(QString suggestedName MEMBER m_suggestedName CONSTANT)

public:
    SaveAsScreen(Stage& stage, const QString& folder, QImage picture);

    FolderBrowser* browser() { return &m_browser; }

    void back() override;
    /// The picture decides the suffix. An empty name stands for the suggested one.
    Q_INVOKABLE void save(QString name);

private:
    FolderBrowser m_browser;
    QImage m_picture;
    QString m_suggestedName;
};
