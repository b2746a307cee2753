/*
 * Runs the picker in two forms. Picking several photos closes the gallery with their count and
 * keeps the paths, so that the application can then fetch a reduced copy by index until it calls
 * dispose. Picking one photo opens the crop screen above the gallery, and the crop's result closes
 * both.
 */
#include "desktop/extensions/IosPickerExtension.h"

#include "desktop/SystemApps.h"
#include "desktop/screens/CropScreen.h"
#include "platform/Device.h"

namespace {

/// As large as a collage.
constexpr QSize copyBox(1536, 1536);

} // namespace

IosPickerExtension::IosPickerExtension(SystemApps& apps) : m_apps(apps) {
    action("openPicker", [this](const Call& call) { openPicker(call); });
    action("initOriginalImage", [this](const Call& call) {
        // The index counts from 0 in the order of the last multiple pick. An index outside that
        // list gives an empty path instead of an assertion.
        m_apps.library().copyResized(m_lastPick.value(call.number(0)), copyBox, call.answer);
    });
    action("dispose", [this](const Call&) { m_lastPick.clear(); });
}

void IosPickerExtension::openPicker(const Call& call) {
    if (!m_apps.device().profile().allowsPhotoAccess) {
        call.answer({Status::notSupported});
        return;
    }
    const IosPhotoPicker::Options options{call.flag(0), call.number(1), call.text(2),  call.text(3),
                                          call.text(4), call.text(5),   call.text(6),  call.text(7),
                                          call.flag(8), call.text(9),   call.text(10), call.text(11)};
    // The options are captured by value, as the pick comes after openPicker has returned. A single
    // pick leaves m_lastPick as it was.
    const auto onPick = [this, options](GalleryScreen& gallery, const QStringList& paths) {
        if (options.isMultiple) {
            m_lastPick = paths;
            gallery.finish({Status::ok, QString::number(paths.size())});
        } else {
            crop(gallery, paths.first(), options);
        }
    };
    m_apps.openGallery({.folder = m_apps.device().folders().pictures,
                        .title = options.albumText,
                        .isMultiple = options.isMultiple,
                        .limit = options.maxCount,
                        .confirmText = options.confirmText,
                        .cameraText = options.isMultiple ? QString() : options.cameraText},
                       onPick, call.answer);
}

// The gallery stays open beneath, for the user who goes back.
void IosPickerExtension::crop(GalleryScreen& gallery, const QString& photo, const IosPhotoPicker::Options& options) {
    // The guarded pointer turns null if the gallery is destroyed before the crop ends. A cancel is
    // not passed on, so the gallery stays and the call remains unanswered until another pick or
    // its own end.
    const auto finishGallery = [beneath = QPointer(&gallery)](const StatusEvent& status) {
        if (beneath && !status.isCancel())
            beneath->finish(status);
    };
    // Each crop writes to this same path, so a path answered earlier names the newest crop.
    const QString target = m_apps.device().folders().documents + '/' + IosPhotoPicker::workingCopy;
    m_apps.screens().show<CropScreen>(finishGallery, photo, target, options);
}
