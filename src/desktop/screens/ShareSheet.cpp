/*
 * Ends the sheet by several routes: copying finishes at once, the viewer waits until the library
 * has kept the picture, and saving waits for the answer of a second screen.
 */
#include "desktop/screens/ShareSheet.h"

#include "desktop/pictures/PhotoLibrary.h"
#include "desktop/screens/SaveAsScreen.h"
#include "desktop/screens/ScreenStack.h"
#include "platform/Device.h"

#include <QClipboard>
#include <QGuiApplication>

ShareSheet::ShareSheet(Stage& stage, Device& device, ScreenStack& screens, PhotoLibrary& library, QImage picture,
                       QString message)
    : DeviceScreen(stage, "ShareView"), m_device(device), m_screens(screens), m_library(library),
      m_picture(std::move(picture)), m_message(std::move(message)) {}

void ShareSheet::openInViewer() {
    if (!startWorking())
        return;
    m_library.keep(m_picture, [this](const StatusEvent& kept) {
        // No viewer is tried when keeping fails; that failure is passed on as the sheet's own
        // answer.
        if (kept.isOk() && !m_device.openAddress(QUrl::fromLocalFile(kept.level)))
            finish({Status::error, "No viewer could be opened"});
        else
            finish(kept);
    });
}

void ShareSheet::copy() {
    QGuiApplication::clipboard()->setImage(m_picture);
    finish({Status::copied});
}

void ShareSheet::saveAs() {
    const auto answer = [this](const StatusEvent& status) {
        // A cancelled save is ignored, so the sheet stays open for another choice.
        if (status.isOk())
            finish({Status::saved, status.level});
        else if (!status.isCancel())
            finish(status);
    };
    m_screens.show<SaveAsScreen>(answer, m_device.folders().pictures, m_picture);
}
