#pragma once

#include "core/PopUp.h"
#include "core/Shell.h"

/// The busy indicator: a spinner over a line of text.
class ProgressPanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(bool busyVisibility MEMBER m_busyVisibility CONSTANT)

public:
    explicit ProgressPanel(Stage& stage);

    /// An indicator that is open keeps what it shows.
    void show(const QString& text, Progress progress);

signals:
    /// Late enough after each request for the indicator to have been painted.
    void progresspanelopen();

private:
    QString m_text;
    bool m_busyVisibility = true;
};
