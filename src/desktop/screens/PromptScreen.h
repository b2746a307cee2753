#pragma once

#include "desktop/screens/DeviceScreen.h"

/// A question from the system, such as for a permission. It answers "OK" or "CANCEL".
class PromptScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString glyph MEMBER m_glyph CONSTANT)
    Q_PROPERTY(QString question MEMBER m_question CONSTANT)
    Q_PROPERTY(QString detail MEMBER m_detail CONSTANT)

public:
    PromptScreen(Stage& stage, QString glyph, QString question, QString detail)
        : DeviceScreen(stage, "PromptView"), m_glyph(std::move(glyph)), m_question(std::move(question)),
          m_detail(std::move(detail)) {}

    Q_INVOKABLE void allow() { finish({Status::ok}); }

private:
    QString m_glyph;
    QString m_question;
    QString m_detail;
};
