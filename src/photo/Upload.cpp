/*
 * Brings a photo from a picker, camera, file, web address or ready image into the history.
 * Starting a pick makes a fresh `m_pick`, the context object for the replies and delayed steps
 * that follow. An answer leads to a file load, a download or a direct hand-off, which decodes the
 * picture, gives it to the history and turns exceptions into a `Taken`. `end` then completes or
 * fails the pick, which drops `m_pick`, closes the progress panel and signals the listeners. While
 * `m_isOpenedActivity` is set, the shell is disabled beneath a native picker or camera.
 */
#include "photo/Upload.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Stage.h"
#include "photo/History.h"
#include "platform/Device.h"

#include <QFileInfo>

namespace {

constexpr auto cropHelpKey = "ios_native_crop_help_opened";
constexpr int galleryBottom = 200;
constexpr int convertedSide = 3000;
constexpr qint64 mostDownloadBytes = 64LL << 20;
constexpr int longestDownloadMs = 120'000;
/// Lets a picker leave the screen before whatever follows it.
constexpr int pickerLeavingMs = 100;
/// Lets the busy indicator be painted before the work that blocks the screen.
constexpr int indicatorPaintMs = 50;

} // namespace

Upload::Upload(Services& services, History& history) : m_services(services), m_history(history) {}

void Upload::browseNative(Source source) {
    if (!m_isOpenedActivity)
        openAndroidPicker(source);
}

// Opens the picker again from the same source. This begins a new pick, so the reply bound to the
// earlier opening no longer counts.
void Upload::reopenNative() {
    if (m_isOpenedActivity)
        openAndroidPicker(m_source);
}

void Upload::browseNativeIOS(Source source) {
    if (m_isOpenedActivity)
        return;
    openActivity(source);
    m_trackType = source;
    const QSize box = m_services.settings.defaultResize();
    if (source == Source::Camera)
        m_services.device.iosSettings().displayCamera(replyTo(&Upload::onImagePickedNativeIOS), box.width(),
                                                      box.height());
    else
        openIosPicker();
    track();
}

void Upload::browse() {
    beginPick();
    m_trackType = Source::Gallery;
    m_services.device.browseCameraRoll(replyTo(&Upload::onCameraRollAnswer));
}

void Upload::openCameraUi() {
    beginPick();
    m_services.device.openSystemCamera(replyTo(&Upload::onSystemCameraAnswer));
}

void Upload::desktopFile() {
    beginPick();
    m_services.device.openFileDialog(replyTo(&Upload::onFileDialogAnswer));
}

// Takes a gallery result that arrives outside the reply given to `openGallery`. Beginning a new
// pick first drops the context of that reply, so the same choice is not handled twice.
void Upload::androidQuzCustomGalleryStatusHandler(const QString& text) {
    beginPick();
    closeActivity();
    m_services.device.gallery().closeGallery();
    openPickedText(text);
}

// A failed load clears the stored upload path; a successful one leaves it untouched.
void Upload::readFile(const QString& path) {
    beginPick();
    load(path, Keeping::ClearOnFailure);
}

// Runs at once, without the progress panel, tracking or a change to the stored path, since the
// image is already decoded and needs at most fitting.
void Upload::handleComplateNext(const Image& image) {
    beginPick();
    end(handOff([&] { return fittedPhoto(image, m_services.settings.defaultResize()); }));
}

// The callback gets an empty string for any answer but `originalPath`. The reply is bound to this
// object and not to the pick, so a caller that depends on a pick must bind its callback itself, as
// `convertRawFile` does.
void Upload::startAndroidNativeItemForAdd(const QString& path, const std::function<void(const QString&)>& callback) {
    const auto onAnswer = [callback](const StatusEvent& answer) {
        callback(answer.code == Status::originalPath ? answer.level : QString());
    };
    m_services.device.gallery().getResizedForPath(path, convertedSide, convertedSide, {this, onAnswer});
}

// Replacing the object ends the previous pick. The camera flag is cleared here too, so it has to
// be set after this call.
void Upload::beginPick() {
    m_pick = std::make_unique<QObject>();
    m_isCameraOfPicker = false;
}

// Takes `m_pick` as it is now, so call it after `beginPick`; otherwise the reply is bound to the
// previous pick or to none.
StatusReply Upload::replyTo(Handler handler) {
    return {m_pick.get(), std::bind_front(handler, this)};
}

void Upload::openActivity(Source source) {
    beginPick();
    m_source = source;
    m_isOpenedActivity = true;
    m_services.shell.applicationEnable(false);
}

void Upload::closeActivity() {
    m_isOpenedActivity = false;
    m_services.shell.applicationEnable(true);
}

void Upload::openAndroidPicker(Source source) {
    openActivity(source);
    const QuzoGallery& gallery = m_services.device.gallery();
    const bool isKindle = m_services.device.profile().isKindle();
    const int width = m_services.stage.gLength().applicationWidth;
    const int height = m_services.stage.gLength().applicationHeight;
    const StatusReply reply = replyTo(&Upload::onAndroidAnswer);
    if (source == Source::Gallery)
        gallery.openGallery({.isCollage = false,
                             .defaultBucketName = qtTrId("all_photos"),
                             .w = width,
                             .h = height,
                             .btm = galleryBottom,
                             .isAmazonCamera = isKindle},
                            reply);
    else if (isKindle)
        gallery.openAmazonCamera(width, height, galleryBottom, reply);
    else
        gallery.openCamera(reply);
}

void Upload::openIosPicker() {
    emit pictureCovered();
    LocalStore& zvData = m_services.settings.zvSharedObj();
    // The crop help is asked for once: the key is stored before the picker opens, so a picker that
    // is cancelled uses it up as well.
    const bool cropHelp = !zvData.contains(cropHelpKey);
    if (cropHelp)
        zvData.set(cropHelpKey, 1);
    m_services.device.iosPicker().openPicker(replyTo(&Upload::onImagePickedNativeIOS),
                                             {.confirmText = qtTrId("use_photos"),
                                              .backText = qtTrId("back"),
                                              .cameraText = qtTrId("camera"),
                                              .squareText = qtTrId("square"),
                                              .freeText = qtTrId("free"),
                                              .albumText = qtTrId("all_photos"),
                                              .cropHelp = cropHelp,
                                              .moveHelpText = qtTrId("swipe_left_or_right_to_move"),
                                              .cropHelpText = qtTrId("crop_your_photo_right"),
                                              .cameraRollText = qtTrId("camera_roll")});
}

// The picker can answer that the camera was chosen, which opens the camera; cancelling that camera
// returns to the picker, while cancelling the picker itself ends the pick. `m_pick` outlives
// `closeActivity`, so the delayed steps still have their context.
void Upload::onAndroidAnswer(const StatusEvent& answer) {
    const bool isCameraOfPicker = std::exchange(m_isCameraOfPicker, false);
    closeActivity();
    m_services.device.gallery().closeGallery();
    if (answer.isOk())
        openPickedText(answer.level);
    else if (answer.code == Status::camera)
        after(m_pick.get(), pickerLeavingMs, [this] { openCameraOfPicker(&Upload::browseNative); });
    else if (isCameraOfPicker && answer.isCancel())
        after(m_pick.get(), pickerLeavingMs, [this] { browseNative(Source::Gallery); });
    else
        answer.isError() ? fail() : cancel();
}

// The camera was chosen in the picker, so going back from it goes back to the picker.
void Upload::openCameraOfPicker(void (Upload::*browse)(Source)) {
    (this->*browse)(Source::Camera);
    // Set after the browse call, because `beginPick` inside it clears the flag. It stays false if
    // no activity is open by now.
    m_isCameraOfPicker = m_isOpenedActivity;
}

void Upload::onImagePickedNativeIOS(const StatusEvent& answer) {
    const bool isCameraOfPicker = std::exchange(m_isCameraOfPicker, false);
    closeActivity();
    const bool isUnsupported = answer.code == Status::notSupported;
    if (answer.isOk()) {
        showEditor();
        // The answer carries either a decoded image or a path. An image is used as it comes,
        // without fitting to the default size, and leaves the stored path alone.
        if (answer.image.isNull())
            load(answer.level, Keeping::Store);
        else
            end(handOff([&] { return Image::fromQImage(answer.image); }));
    } else if (answer.code == Status::camera) {
        openCameraOfPicker(&Upload::browseNativeIOS);
    } else if (isCameraOfPicker && answer.isCancel()) {
        after(m_pick.get(), pickerLeavingMs, [this] { browseNativeIOS(Source::Gallery); });
    } else if (m_source == Source::Camera && (isUnsupported || answer.isError())) {
        // A camera that fails or is unsupported gives way to the system camera, and a picker that
        // fails gives way to the camera roll. An unsupported picker has no such substitute: it
        // ends as a cancel with a toast about permission.
        openCameraUi();
    } else if (answer.isError()) {
        browse();
    } else {
        after(m_pick.get(), pickerLeavingMs, [this, isUnsupported] {
            cancel();
            if (isUnsupported)
                m_services.shell.openToast("please_give_us_permission_to_access");
        });
    }
}

void Upload::onCameraRollAnswer(const StatusEvent& answer) {
    if (answer.isOk())
        load(answer.level, Keeping::Leave);
    else
        answer.isCancel() ? cancel() : fail();
}

void Upload::onSystemCameraAnswer(const StatusEvent& answer) {
    // Errors are treated like a cancel here, so no failure toast appears.
    if (!answer.isOk()) {
        cancel();
        return;
    }
    // Set before `load`, which reports this type to the analytics.
    m_trackType = Source::Camera;
    load(answer.level, Keeping::Leave);
}

void Upload::onFileDialogAnswer(const StatusEvent& answer) {
    if (!answer.isOk()) {
        cancel();
        return;
    }
    showEditor();
    load(answer.level, Keeping::Store);
}

void Upload::openPickedText(const QString& text) {
    const QString fileScheme = "file://";
    const QString path = text.startsWith(fileScheme) ? text.sliced(fileScheme.size()) : text;
    // An existing file wins, so "/sdcard/http/a.jpg" is loaded and not taken for an address.
    // Otherwise whatever stands before "http" is dropped.
    const qsizetype addressStart = QFileInfo::exists(path) ? -1 : text.indexOf("http");
    if (text.isEmpty())
        fail();
    else if (addressStart >= 0)
        urlUploadStart(QUrl(QUrl::fromPercentEncoding(text.sliced(addressStart).toUtf8())));
    else if (path.contains(".dng", Qt::CaseInsensitive))
        convertRawFile(path);
    else
        load(QFileInfo(path).absoluteFilePath(), Keeping::Store);
}

void Upload::convertRawFile(const QString& path) {
    // Binds the answer to the current pick, so a conversion that finishes after another pick has
    // begun does not replace its photo.
    const Reply<QString> onConverted(
        m_pick.get(), [this](const QString& copy) { copy.isEmpty() ? fail() : load(copy, Keeping::TemporaryCopy); });
    startAndroidNativeItemForAdd(path, onConverted);
}

void Upload::urlUploadStart(const QUrl& url) {
    const auto onAnswer = [this](const WebAnswer& answer) {
        // An empty body matches no picture signature, so it ends as `Unusable` without a separate
        // check. EXIF orientation is not applied to downloads.
        end(handOffFile([&] { return answer.body; }, {.box = m_services.settings.defaultResize(), .upright = false}));
    };
    m_services.device.web().get(url, mostDownloadBytes, {m_pick.get(), onAnswer});
    // Bound to the pick, which `end` destroys, so the time limit does not strike once the download
    // has been dealt with.
    after(m_pick.get(), longestDownloadMs, [this] { fail(); });
}

void Upload::load(const QString& path, Keeping keeping) {
    track();
    if (!m_services.device.profile().isIOS())
        m_services.shell.openProgressPanel(qtTrId("fetching_image"));
    after(m_pick.get(), indicatorPaintMs, [this, path, keeping] {
        Settings& settings = m_services.settings;
        const Taken taken = handOffFile([&] { return readPhotoBytes(path); }, {.box = settings.defaultResize()});
        const bool isLoaded = taken == Taken::Whole || taken == Taken::CutShort;
        // `Store` records the path on success and keeps the old one on failure. `TemporaryCopy`
        // clears it on success, since the copy is deleted just below and could not be opened
        // again. `ClearOnFailure` clears it on failure, and `Leave` changes nothing.
        if (isLoaded && keeping == Keeping::Store)
            settings.saveToCurrentUploadedPath(path);
        else if (keeping == (isLoaded ? Keeping::TemporaryCopy : Keeping::ClearOnFailure))
            settings.saveToCurrentUploadedPath({});
        if (keeping == Keeping::TemporaryCopy)
            m_services.device.gallery().deleteTemporaryFile(path);
        // Comes last, so that listeners find the stored path up to date, and because it drops the
        // pick that this step is bound to.
        end(taken);
    });
}

Upload::Taken Upload::handOff(const std::function<Image()>& make) {
    try {
        // `make` finishes before `startWith` is entered, so a picture that cannot be decoded
        // leaves the present photo in place. `startWith` is inside the try block because it can
        // run out of memory too.
        m_history.startWith(make());
        return Taken::Whole;
    } catch (const TooLargePhoto&) {
        return Taken::TooLarge;
    } catch (const std::bad_alloc&) {
        return Taken::TooLarge;
    } catch (const std::exception&) {
        return Taken::Unusable;
    }
}

Upload::Taken Upload::handOffFile(const std::function<QByteArray()>& read, const Intake& intake) {
    bool isPartial = false;
    const Taken taken = handOff([&] {
        const QByteArray bytes = read();
        isPartial = isCutShort(bytes);
        return decodePhoto(bytes, intake);
    });
    // A truncated JPEG may still fail to decode, so `CutShort` is given only when the hand-off
    // succeeded.
    return taken == Taken::Whole && isPartial ? Taken::CutShort : taken;
}

void Upload::end(Taken taken) {
    switch (taken) {
    case Taken::Whole: complete(); break;
    // Shown as far as it goes. The word that the rest is missing comes first, so that a help screen waits for it.
    case Taken::CutShort:
        m_services.shell.openToast("picture_incomplete");
        complete();
        break;
    case Taken::Unusable: fail(); break;
    case Taken::TooLarge: fail("picture_too_large"); break;
    }
}

void Upload::showEditor() {
    if (m_services.shell.currentState() != ViewState::PhotoEditor)
        m_services.shell.changeState(ViewState::PhotoEditor);
}

void Upload::track() {
    m_services.analytics.GaTrackerEvent("UPLOAD", "UPLOAD_TYPE",
                                        m_trackType == Source::Camera ? "CAMERA" : "CameraRoll");
}

void Upload::complete() {
    // The pick and the panel go before the signal, so that a listener may start another pick or
    // load without having it dropped or its panel closed on return.
    m_pick.reset();
    m_services.shell.closeProcessPanel();
    emit upload_complate();
}

void Upload::cancel() {
    m_pick.reset();
    m_services.shell.closeProcessPanel();
    emit upload_cancel();
}

// The toast comes last, so that it lies over whatever the listeners open.
void Upload::fail(const char* text) {
    // Listeners hear of a failure as `upload_cancel` too.
    cancel();
    m_services.shell.openToast(text);
}
