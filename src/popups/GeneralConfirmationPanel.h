#pragma once

#include "core/PopUp.h"
#include "core/Shell.h"
#include "platform/Clock.h"

#include <optional>
#include <string_view>
#include <vector>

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

    /// Asks in front of every other screen. A question that shows waits beneath until this one is answered, and then
    /// shows again; a toast that shows waits until no question is left.
    void ask(const QString& message, std::function<void(Answer)> callback);
    /// Replaces a toast that shows. While a question shows, the toast waits until no question is left.
    void toast(const QString& message, Toast toast);
    /// The toast of a text of the bundle, by its id, with its place-holders filled in order.
    void toastText(const char* id, const QStringList& arguments);

    /// How the toast of a text of the bundle looks and how long it stays. Only a text that reports something done wears
    /// the check mark; any other is taken for a failure or a warning.
    static Toast toastOf(std::string_view id);

    /// Answer the question in front. Cancel also takes down a toast that shows.
    Q_INVOKABLE void confirm() { answer(Answer::Ok); }
    Q_INVOKABLE void cancel() { answer(Answer::Cancel); }
    /// Answers every question Cancel, the front one first.
    void cancelEveryQuestion();

    bool asks() const { return !m_questions.empty(); }
    /// A toast shows, or waits for a question to be answered.
    bool showsToast() const { return isToastUp() || m_waitingToast.has_value(); }

signals:
    void opacityChanged();
    /// A toast has left the screen, and no other has taken its place.
    void toastGone();
    /// The last question has been answered, and what its answer does has been done.
    void questionsAnswered();

private:
    struct Question {
        QString message;
        std::function<void(Answer)> callback;
    };

    bool isToastUp() const { return isOpen() && !m_buttonHolderVisible; }
    void answer(Answer answer);
    /// Shows what waits once an answer has been carried out, unless that has shown something itself.
    void showWaiting();
    void showQuestion();
    void takeDown();
    void fadeTo(double opacity, Clock::Task done = {});
    void showToast(const QString& message, Toast toast);

    QString m_message;
    bool m_buttonHolderVisible = true;
    bool m_warningVisibility = false;
    double m_opacity = 1;
    /// Back to front.
    std::vector<Question> m_questions;
    struct WaitingToast {
        QString message;
        Toast toast;
    };
    /// The toast that shows.
    Toast m_toast;
    std::optional<WaitingToast> m_waitingToast;
    Delay m_stay;
    Tween m_fade;
};
