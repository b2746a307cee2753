#include "popups/GeneralConfirmationPanel.h"

namespace {

constexpr int fadeMs = 200;

} // namespace

GeneralConfirmationPanel::GeneralConfirmationPanel(Stage& stage) : PopUp(stage, "Popups/GeneralConfirmationView") {}

void GeneralConfirmationPanel::ask(const QString& message, std::function<void(Answer)> callback) {
    const bool wasToast = showsToast();
    takeDown(Answer::Cancel);
    m_message = message;
    m_callback = std::move(callback);
    m_buttonHolderVisible = true;
    m_opacity = 1;
    open();
    if (wasToast)
        emit toastGone();
}

void GeneralConfirmationPanel::toast(const QString& message, Toast toast) {
    takeDown(Answer::Cancel);
    m_message = message;
    m_buttonHolderVisible = false;
    m_warningVisibility = toast.isWarning;
    m_opacity = 0;
    open();
    stayInFront();
    fadeTo(1);
    m_stay.start(toast.ms, [this] {
        fadeTo(0, [this] {
            close();
            emit toastGone();
        });
    });
}

void GeneralConfirmationPanel::answer(Answer answer) {
    const bool wasToast = showsToast();
    takeDown(answer);
    if (wasToast)
        emit toastGone();
}

void GeneralConfirmationPanel::takeDown(Answer answer) {
    m_stay.cancel();
    m_fade.stop();
    close();
    if (const auto callback = std::exchange(m_callback, {}))
        callback(answer);
}

void GeneralConfirmationPanel::fadeTo(double opacity, Clock::Task done) {
    const auto step = [this, from = m_opacity, opacity](double progress) {
        m_opacity = std::lerp(from, opacity, progress);
        emit opacityChanged();
    };
    m_fade.start(fadeMs, QEasingCurve::OutQuad, step, std::move(done));
}
