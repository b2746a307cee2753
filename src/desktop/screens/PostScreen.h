#pragma once

#include "desktop/screens/DeviceScreen.h"

/// Another app's screen for posting a picture. It puts the JPEG, and the caption beside it, into that app's folder of
/// the outbox and answers "OK" with the JPEG's path, "CANCEL" or "ERROR".
class PostScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString service MEMBER m_service CONSTANT)
    Q_PROPERTY(QString caption MEMBER m_caption CONSTANT)
    Q_PROPERTY(Image preview READ preview CONSTANT)

public:
    PostScreen(Stage& stage, QString service, QString outbox, QImage picture, QString caption = {});

    Image preview() const { return previewOf(m_picture); }
    Q_INVOKABLE void post();

private:
    QString m_service;
    QString m_outbox;
    QImage m_picture;
    QString m_caption;
};
