#pragma once

#include "core/PopUp.h"
#include "core/ViewState.h"

/// Lays a help screen over everything until the first touch or the back key. One that is asked for meanwhile takes its
/// turn after it.
class GestureHelpPopUp : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString screen MEMBER m_screen CONSTANT)

public:
    explicit GestureHelpPopUp(Stage& stage);

    void setGesture(GestureHelp kind);
    Q_INVOKABLE void dismiss();
    void back() override { dismiss(); }

private:
    void showNext();

    QString m_screen;
    QList<GestureHelp> m_waiting;
};
