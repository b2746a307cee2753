#pragma once

#include "desktop/screens/DeviceScreen.h"

class Device;
class PhotoLibrary;
class ScreenStack;

/// The system's share sheet: open a picture in the viewer, copy it, or save it under a name. It answers "OK" for the
/// viewer, "COPIED", "SAVED" with the file's path, "CANCEL", or a failure.
class ShareSheet : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Image preview READ preview CONSTANT)
    Q_PROPERTY(QSize size READ size CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    ShareSheet(Stage& stage, Device& device, ScreenStack& screens, PhotoLibrary& library, QImage picture,
               QString message);

    Image preview() const { return previewOf(m_picture); }
    QSize size() const { return m_picture.size(); }

    Q_INVOKABLE void openInViewer();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void saveAs();

private:
    Device& m_device;
    ScreenStack& m_screens;
    PhotoLibrary& m_library;
    QImage m_picture;
    QString m_message;
};
