/*
 * Shows questions and toasts through one view. Questions form a stack whose last entry is in
 * front; answering takes it off, runs its callback and lets showWaiting() bring back what lies
 * beneath. A toast ends by itself through m_stay and then m_fade, and a single one can wait in
 * m_waitingToast while questions are open. The view's message and buttons are constant properties,
 * so a change of content goes through takeDown() and a new open().
 */
#include "popups/GeneralConfirmationPanel.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

constexpr int fadeMs = 200;

struct ToastRow {
    std::string_view id;
    Toast toast;
};

/// The texts that report something done, and the warnings that take longer to read. Every other text is a warning
/// that stays for the usual time.
constexpr std::array toastRows{
    ToastRow{"save_completed", {}},
    ToastRow{"picture_copied", {}},
    ToastRow{"picture_saved_as", {.ms = 3000}},
    ToastRow{"added_to_favorites", {}},
    ToastRow{"removed_from_favorites", {}},
    ToastRow{"succesfully_logged_out", {}},
    ToastRow{"a_verification_email_sent", {.ms = 3500}},
    ToastRow{"an_email_has_been_sent_to", {.ms = 4000}},
    ToastRow{"instagram_not_install", {.isWarning = true, .ms = 3000}},
    ToastRow{"picture_incomplete", {.isWarning = true, .ms = 3000}},
    ToastRow{"picture_not_saved_folder_locked", {.isWarning = true, .ms = 3000}},
    ToastRow{"you_need_to_verify_your_email", {.isWarning = true, .ms = 3500}},
    ToastRow{"one_or_more_character_is_not_supported", {.isWarning = true, .ms = 3500}},
};

/// Fills "%1" to "%9" at once, so that an argument that holds such a place-holder is left as it is.
QString filled(const QString& text, const QStringList& arguments) {
    static const QRegularExpression placeHolder("%([1-9])");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeHolder.globalMatch(text)) {
        const qsizetype index = match.captured(1).toInt() - 1;
        result += QStringView(text).sliced(done, match.capturedStart() - done);
        // A place-holder without an argument stays in the text: "%1 of %2" with only "3" gives "3
        // of %2".
        result += index < arguments.size() ? arguments[index] : match.captured();
        done = match.capturedEnd();
    }
    return result + text.sliced(done);
}

} // namespace

Toast GeneralConfirmationPanel::toastOf(std::string_view id) {
    const auto row = std::ranges::find(toastRows, id, &ToastRow::id);
    return row == toastRows.end() ? Toast{.isWarning = true} : row->toast;
}

GeneralConfirmationPanel::GeneralConfirmationPanel(Stage& stage) : PopUp(stage, "Popups/GeneralConfirmationView") {}

void GeneralConfirmationPanel::ask(const QString& message, std::function<void(Answer)> callback) {
    // Read before takeDown(), as isToastUp() is false once the panel is closed.
    const bool wasToast = isToastUp();
    // A toast that is still to be read shows again once the question is answered; one that is fading out has been read.
    if (wasToast && m_stay.isRunning())
        m_waitingToast = {m_message, m_toast};
    takeDown();
    m_questions.push_back({message, std::move(callback)});
    showQuestion();
    // A toast that was kept to show again has not gone yet, so only one that was already fading is
    // reported here.
    if (wasToast && !m_waitingToast)
        emit toastGone();
}

void GeneralConfirmationPanel::showQuestion() {
    m_message = m_questions.back().message;
    m_buttonHolderVisible = true;
    m_opacity = 1;
    setLayer(Stage::Layer::Question);
    open();
}

void GeneralConfirmationPanel::toast(const QString& message, Toast toast) {
    // Only one toast can wait: a later one overwrites it.
    if (asks())
        m_waitingToast = {message, toast};
    else
        showToast(message, toast);
}

void GeneralConfirmationPanel::showToast(const QString& message, Toast toast) {
    m_waitingToast.reset();
    takeDown();
    m_message = message;
    m_toast = toast;
    m_buttonHolderVisible = false;
    m_warningVisibility = toast.isWarning;
    // Set before the view opens, and also the value from which fadeTo(1) starts.
    m_opacity = 0;
    setLayer(Stage::Layer::PopUp);
    open();
    stayInFront();
    fadeTo(1);
    // The stay begins together with the fade-in, so a toast of 3000 ms spends its first 200 ms
    // appearing, and needs another 200 ms to vanish after the stay.
    m_stay.start(toast.ms, [this] {
        fadeTo(0, [this] {
            close();
            emit toastGone();
        });
    });
}

void GeneralConfirmationPanel::toastText(const char* id, const QStringList& arguments) {
    toast(filled(qtTrId(id), arguments), toastOf(id));
}

void GeneralConfirmationPanel::answer(Answer answer) {
    // Without a question, either answer just dismisses a toast before its time.
    if (!asks()) {
        if (isToastUp()) {
            takeDown();
            emit toastGone();
        }
        return;
    }
    const Question question = std::move(m_questions.back());
    // Taken off the stack and closed before the callback runs, so that the callback may ask or
    // toast itself. After the last question asks() is already false, and a toast from the callback
    // shows at once.
    m_questions.pop_back();
    takeDown();
    if (question.callback)
        question.callback(answer);
    showWaiting();
}

void GeneralConfirmationPanel::cancelEveryQuestion() {
    if (!asks())
        return;
    takeDown();
    // The stack is emptied before the first callback runs. A question that a callback asks lands
    // in the new stack, is not cancelled by this loop, and stays up afterwards.
    std::vector<Question> questions = std::exchange(m_questions, {});
    while (!questions.empty()) {
        const Question question = std::move(questions.back());
        questions.pop_back();
        if (question.callback)
            question.callback(Answer::Cancel);
    }
    showWaiting();
}

void GeneralConfirmationPanel::showWaiting() {
    // What the answer itself shows goes first: a question that it asks, or a toast that takes the waiting one's place.
    if (asks()) {
        // An open panel means the callback has put its own question up; otherwise the next one
        // beneath returns.
        if (!isOpen())
            showQuestion();
        return;
    }
    if (auto waiting = std::exchange(m_waitingToast, std::nullopt); waiting && !isOpen())
        showToast(waiting->message, waiting->toast);
    emit questionsAnswered();
}

void GeneralConfirmationPanel::takeDown() {
    // Both must stop, or the delay and fade of an earlier toast would go on to change and close
    // whatever opens next.
    m_stay.cancel();
    m_fade.stop();
    close();
}

void GeneralConfirmationPanel::fadeTo(double opacity, Clock::Task done) {
    // The starting opacity is captured by value, since m_opacity itself changes at every step. A
    // fade from 1 to 0 stands at 0.75 when progress is 0.25.
    const auto step = [this, from = m_opacity, opacity](double progress) {
        m_opacity = std::lerp(from, opacity, progress);
        emit opacityChanged();
    };
    m_fade.start(fadeMs, QEasingCurve::OutQuad, step, std::move(done));
}
