#pragma once

#include "desktop/screens/DeviceScreen.h"

#include <optional>

/// A viewfinder with a shutter. It answers "OK" with the shot as an image, "CANCEL" or "ERROR".
class CameraScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString scene MEMBER m_scene CONSTANT)

public:
    /// `scene` is the file that the camera sees. The shot fits `box`, either way round, when one is given.
    CameraScreen(Stage& stage, QString scene, std::optional<QSize> box = {});

    Q_INVOKABLE void shoot();

private:
    QString m_scene;
    std::optional<QSize> m_box;
};
