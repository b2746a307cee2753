/*
 * Gives a device screen its one answer: `finish` closes the popup before it emits `answered`, and
 * does nothing once the screen is no longer open. The working flag is never reset, so `cancel`
 * stays shut out until the background work reports back.
 */
#include "desktop/screens/DeviceScreen.h"

#include "desktop/Background.h"

DeviceScreen::DeviceScreen(Stage& stage, const QString& view)
    : PopUp(stage, "Desktop/screens/" + view, Stage::Layer::Device) {}

void DeviceScreen::cancel() {
    if (!m_isWorking)
        finish({Status::cancel});
}

void DeviceScreen::finish(const StatusEvent& status) {
    if (!isOpen())
        return;
    close();
    deleteLater();
    emit answered(status);
}

bool DeviceScreen::startWorking() {
    // `exchange` sets the flag and returns its old value, so a second tap gets false and starts no
    // second job.
    if (std::exchange(m_isWorking, true))
        return false;
    emit isWorkingChanged();
    return true;
}

void DeviceScreen::finishWith(std::function<StatusEvent()> work) {
    if (startWorking())
        inBackground(*this, std::move(work), [this](const StatusEvent& status) { finish(status); });
}

Image DeviceScreen::previewOf(const QImage& picture) const {
    const int side = stage().gLength().applicationWidth;
    return Image::fromQImage(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
