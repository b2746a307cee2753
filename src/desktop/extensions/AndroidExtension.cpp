/*
 * Registers the calls by name when constructed, and serves them through the shared system
 * applications. Facts are worked out once at that moment, whereas queries are worked out on each
 * call. Opening the gallery and saving a picture first pass through withStorage, which may show a
 * question, so their work can start long after the call has returned.
 */
#include "desktop/extensions/AndroidExtension.h"

#include "desktop/SystemApps.h"
#include "desktop/screens/CameraScreen.h"
#include "desktop/screens/PromptScreen.h"
#include "platform/Device.h"

#include <QVersionNumber>
#include <unistd.h>

namespace {

// Compared with the major version alone: "4.4" has the storage permission without asking, "5.0"
// has to ask.
constexpr int firstVersionThatAsks = 5;
// 128 MiB, that is 134,217,728 bytes.
constexpr qint64 lowMemoryThreshold = 128 << 20;

qint64 availableMemory() {
    // Widened before multiplying: a million pages of 4,096 bytes already exceed a signed 32-bit
    // number.
    return qint64{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

} // namespace

AndroidExtension::AndroidExtension(SystemApps& apps) : m_apps(apps) {
    addPermissionCalls();
    addPhotoCalls();
    addSharingCalls();
    addFacts();
}

void AndroidExtension::addPermissionCalls() {
    query("checkPermission", [this](const Call& call) { return isGranted(call.text(0)); });
    action("requestPermissions", [this](const Call& call) {
        // The answer does not say whether permission was given; checkPermission tells that
        // afterwards.
        const auto report = [answer = call.answer](bool) { answer({QuzoGallery::ON_REQUEST_PERMISSIONS_RESULT}); };
        // Storage is the only permission with a question. A request without it is answered at
        // once.
        if (call.arguments.value(0).toStringList().contains(storagePermission))
            withStorage(report);
        else
            report(true);
    });
}

void AndroidExtension::addPhotoCalls() {
    action("openGallery", [this](const Call& call) { openGallery(call); });
    action("closeGallery", [this](const Call&) {
        m_apps.screens().cancelEvery<GalleryScreen>();
        m_apps.screens().cancelEvery<CameraScreen>();
    });
    // The gallery has no items to restore.
    ignore({"serializeItems"});
    for (const char* name : {"openCamera", "openAmazonCameraPreview"})
        action(name, [this](const Call& call) { m_apps.shootToFile(call.answer); });
    action("getOriginalImage", [this](const Call& call) {
        m_apps.library().copyResized(call.text(0), {call.number(1), call.number(2)},
                                     answeringOkAs(Status::originalPath, call.answer));
    });
    action("deleteTempFile", [this](const Call& call) { m_apps.library().deleteCopy(call.text(0)); });
}

// Pictures arrive with red and blue swapped.
void AndroidExtension::addSharingCalls() {
    action("saveBitmapData", [this](const Call& call) { save(call); });
    fact("isInstagramAvailable", m_apps.hasInstagram());
    action("saveToInstagram",
           [this](const Call& call) { m_apps.postToInstagram(call.picture(0).rgbSwapped(), {}, call.answer); });
    action("QuzNativeSocialAvtivityShow", [this](const Call& call) {
        m_apps.share(call.picture(0).rgbSwapped(), call.text(1), call.text(2), call.answer);
    });
}

void AndroidExtension::addFacts() {
    const DeviceProfile& profile = m_apps.device().profile();
    fact("getTotalMemory", profile.totalMemory);
    fact("getOSVersion", profile.osVersion);
    fact("getOSInfo", (profile.osDescription + ' ' + profile.model).trimmed());
    fact("getMemoryThreshold", lowMemoryThreshold);
    // Free memory changes while the application runs, so this and the next call measure it anew.
    query("getAvailableMemory", [](const Call&) { return availableMemory(); });
    query("getLowMemory", [](const Call&) { return availableMemory() < lowMemoryThreshold; });
    // No soft keyboard counts as height 0, which puts its top at the screen's lower edge. On a
    // screen 1,920 high, a keyboard of 800 gives a Y of 1,120.
    const auto keyboardHeight = [this] { return m_apps.device().softKeyboardHeight().value_or(0); };
    query("getKeyboardHeight", [keyboardHeight](const Call&) { return keyboardHeight(); });
    query("getKeyboardY",
          [keyboardHeight, &profile](const Call&) { return profile.screenSize.height() - keyboardHeight(); });
}

bool AndroidExtension::isGranted(const QString& permission) const {
    Device& device = m_apps.device();
    // Permissions other than storage count as granted. For storage on a version that asks, the
    // stored choice decides, and having none yet means no.
    return permission != storagePermission ||
           QVersionNumber::fromString(device.profile().osVersion).majorVersion() < firstVersionThatAsks ||
           device.store(permissionStore).value(permission).toBool();
}

// Calls goOn exactly once for each choice: immediately when permission is there, otherwise after
// the prompt. A refusal is stored as false, which isGranted treats like no choice, so the next use
// asks again.
void AndroidExtension::withStorage(const std::function<void(bool)>& goOn) {
    if (isGranted(storagePermission)) {
        goOn(true);
        return;
    }
    const auto remember = [this, goOn](const StatusEvent& choice) {
        // Stored before going on, so that a permission check made by goOn already sees the new
        // choice.
        m_apps.device().store(permissionStore).set(storagePermission, choice.isOk());
        goOn(choice.isOk());
    };
    m_apps.screens().show<PromptScreen>(remember, "gallery", qtTrId("device_storage_question"),
                                        qtTrId("device_storage_detail"));
}

void AndroidExtension::openGallery(const Call& call) {
    // A collage takes several photos and offers no camera; otherwise one photo is picked and the
    // camera may be offered.
    const bool isCollage = call.flag(1);
    const GalleryScreen::Options options{.folder = m_apps.device().folders().pictures,
                                         .title = call.text(2),
                                         .isMultiple = isCollage,
                                         .limit = call.number(0),
                                         .confirmText = qtTrId("done"),
                                         .cameraText = isCollage ? QString() : qtTrId("camera")};
    // The picked paths travel as one joined string. A path that contains the separator itself
    // would be split wrongly by the receiver, so a copy from the library takes its place.
    const auto onPick = [this](GalleryScreen& gallery, const QStringList& paths) {
        QStringList safePaths;
        for (const QString& path : paths)
            safePaths << (path.contains(QuzoGallery::pathSeparator) ? m_apps.library().copyOf(path) : path);
        gallery.finish({Status::ok, safePaths.join(QuzoGallery::pathSeparator)});
    };
    // The options, handler and answer are captured by value because the prompt may be answered
    // after this method has returned and the call is gone.
    withStorage([this, options, onPick, answer = call.answer](bool isGranted) {
        if (isGranted)
            m_apps.openGallery(options, onPick, answer);
        else
            answer({Status::cancel});
    });
}

void AndroidExtension::save(const Call& call) {
    const auto album = call.flag(1) ? PhotoLibrary::Album::Own : PhotoLibrary::Album::Default;
    // The picture is taken from the call and its colours are put right before any prompt, so
    // nothing refers to the call later. A refusal is an error here, whereas in openGallery it
    // counts as a cancel.
    withStorage([this, picture = call.picture(0).rgbSwapped(), album, answer = call.answer](bool isGranted) {
        if (isGranted)
            m_apps.library().save(picture, album, answer);
        else
            answer({Status::error, "Access to the storage was refused"});
    });
}
