#pragma once

#include "core/PopUp.h"
#include "core/Shell.h"
#include "platform/Clock.h"

#include <optional>
#include <string_view>

/// The one message box: a question with OK and Cancel, or a toast that fades in and out by itself.
class GeneralConfirmationPanel : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Each request opens a view of its own.
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(bool buttonHolderVisible MEMBER m_buttonHolderVisible CONSTANT)
    Q_PROPERTY(bool warningVisibility MEMBER m_warningVisibility CONSTANT)
    Q_PROPERTY(double opacity MEMBER m_opacity NOTIFY opacityChanged)

public:
    explicit GeneralConfirmationPanel(Stage& stage);

    /// Replaces what the box shows, over every other screen. A question that is replaced counts as cancelled.
    void ask(const QString& message, std::function<void(Answer)> callback);
    /// Replaces a toast that shows. A question stays until it is answered, and the toast waits for that.
    void toast(const QString& message, Toast toast);
    /// The toast of a text of the bundle, by its id, with its place-holders filled in order.
    void toastText(const char* id, const QStringList& arguments);

    /// How the toast of a text of the bundle looks and how long it stays. Only a text that reports something done wears
    /// the check mark; any other is taken for a failure or a warning.
    static Toast toastOf(std::string_view id);

    Q_INVOKABLE void confirm() { answer(Answer::Ok); }
    Q_INVOKABLE void cancel() { answer(Answer::Cancel); }

    /// A toast shows, or waits for a question to be answered.
    bool showsToast() const { return isToastUp() || m_waitingToast.has_value(); }

signals:
    void opacityChanged();
    /// A toast has left the screen, and no other has taken its place.
    void toastGone();

private:
    bool isToastUp() const { return isOpen() && !m_buttonHolderVisible; }
    void answer(Answer answer);
    /// Closes what the box shows; a question gets the answer.
    void takeDown(Answer answer);
    void fadeTo(double opacity, Clock::Task done = {});
    void showToast(const QString& message, Toast toast);

    QString m_message;
    bool m_buttonHolderVisible = true;
    bool m_warningVisibility = false;
    double m_opacity = 1;
    std::function<void(Answer)> m_callback;
    struct WaitingToast {
        QString message;
        Toast toast;
    };
    std::optional<WaitingToast> m_waitingToast;
    Delay m_stay;
    Tween m_fade;
};
