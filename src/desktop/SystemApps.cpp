#include "desktop/SystemApps.h"

#include "desktop/screens/CameraScreen.h"
#include "desktop/screens/PostScreen.h"
#include "desktop/screens/ShareSheet.h"
#include "platform/Device.h"

SystemApps::SystemApps(Device& device, Stage& stage)
    : m_device(device), m_library(device.folders()), m_screens(stage) {}

void SystemApps::openGallery(GalleryScreen::Options options, const PickHandler& onPick, const Answer& answer) {
    if (m_gallery)
        m_gallery->cancel();
    if (!canShoot())
        options.cameraText.clear();
    GalleryScreen* gallery = m_screens.show<GalleryScreen>(answer, std::move(options));
    // With the gallery as its context the connection ends when the gallery does, so the captured
    // pointer is not used after that.
    QObject::connect(gallery, &GalleryScreen::picked, gallery,
                     [gallery, onPick](const QStringList& paths) { onPick(*gallery, paths); });
    m_gallery = gallery;
}

void SystemApps::pickFile(const QString& folder, const Answer& answer) {
    const auto onPick = [](GalleryScreen& gallery, const QStringList& paths) {
        // Relies on the gallery reporting at least one path.
        gallery.finish({Status::ok, paths.first()});
    };
    openGallery({.folder = folder}, onPick, answer);
}

bool SystemApps::canShoot() const {
    // Stricter than the check in shootToFile: a camera without a picture has no entry in the
    // gallery, yet a direct request still opens its screen.
    return m_device.profile().hasCamera && !m_device.profile().cameraPicture.isEmpty();
}

void SystemApps::shootToFile(const Answer& answer) {
    // A successful shot is still only an image in memory. The library stores it and gives the
    // answer, while a cancelled or failed shot is passed on unchanged.
    const auto keep = [this, answer](const StatusEvent& shot) {
        if (shot.isOk())
            m_library.keep(shot.image, answer);
        else
            answer(shot);
    };
    if (m_device.profile().hasCamera)
        m_screens.show<CameraScreen>(keep, m_device.profile().cameraPicture);
    else
        answer({Status::cancel});
}

void SystemApps::share(const QImage& picture, const QString& text, const QString& link, const Answer& answer) {
    // Trimming drops the joining space when one part is empty: "Hello" without a link stays
    // "Hello".
    m_screens.show<ShareSheet>(answer, m_device, m_screens, m_library, picture, (text + ' ' + link).trimmed());
}

bool SystemApps::hasInstagram() const {
    return !m_device.profile().outbox.isEmpty();
}

void SystemApps::postToInstagram(const QImage& picture, const QString& caption, const Answer& answer) {
    if (hasInstagram())
        m_screens.show<PostScreen>(answer, "Instagram", m_device.profile().outbox, picture, caption);
    else
        answer({Status::error, "Instagram is not installed"});
}
