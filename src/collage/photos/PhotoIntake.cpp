/*
 * Takes one request at a time through picking and fetching and back to idle. Either platform's
 * picker answers with what was picked, startFetching turns that into a count, and fetch then asks
 * for one photo after another, each answer starting the next request. Every usable answer goes to
 * CellPhotos as a file path. The answers hang on m_request, so dropping that object is how stop
 * lets go of the one still due.
 */
#include "collage/photos/PhotoIntake.h"

#include "collage/photos/CellPhotos.h"
#include "core/Analytics.h"
#include "core/Services.h"
#include "platform/Device.h"

PhotoIntake::PhotoIntake(const Services& services, CellPhotos& photos) : m_services(services), m_photos(photos) {}

void PhotoIntake::openCustomGallery(int maxSelectionCount, PhotoId replaced) {
    if (m_phase != Phase::Idle)
        return;
    m_phase = Phase::Picking;
    m_request = std::make_unique<QObject>();
    m_count = maxSelectionCount;
    m_replaced = replaced;
    emit pickerOpened();

    if (isIOS()) {
        m_services.device.iosPicker().openPicker(
            {m_request.get(), std::bind_front(&PhotoIntake::onFinishPicking, this)},
            {.isMultiple = true,
             .maxCount = m_count,
             .confirmText = qtTrId("done"),
             .backText = qtTrId("back"),
             .cameraText = qtTrId("camera"),
             .squareText = qtTrId("square"),
             .freeText = qtTrId("free"),
             .albumText = qtTrId("all_photos"),
             .cameraRollText = qtTrId("camera_roll")});
    } else {
        m_services.device.gallery().openGallery(
            {.isCollage = true, .maxSelectionCount = m_count, .defaultBucketName = qtTrId("all_photos")},
            {m_request.get(), std::bind_front(&PhotoIntake::androidQuzCustomGalleryStatusHandler, this)});
    }
    m_services.analytics.GaTrackerEvent("COLLAGE", "GALLERY", isIOS() ? "IOS" : "Android");
}

void PhotoIntake::stop() {
    // A picker that is still open is left alone: during Picking this does nothing.
    if (!isFetching())
        return;
    m_request.reset();
    m_phase = Phase::Idle;
    if (isIOS())
        m_services.device.iosPicker().dispose();
    emit fetchingChanged();
}

bool PhotoIntake::isIOS() const {
    return m_services.device.profile().isIOS();
}

void PhotoIntake::androidQuzCustomGalleryStatusHandler(const StatusEvent& status) {
    m_services.device.gallery().closeGallery();
    // Empty parts are dropped, so an empty answer counts as no photos and not as one with an empty
    // path.
    m_currentGalleryItems = status.level.split(QuzoGallery::pathSeparator, Qt::SkipEmptyParts);
    startFetching(status.isOk() ? m_currentGalleryItems.size() : 0);
}

void PhotoIntake::onFinishPicking(const StatusEvent& status) {
    startFetching(status.isOk() ? status.level.toInt() : 0);
}

void PhotoIntake::startFetching(qsizetype picked) {
    // The picker's count is held to what was asked for: 6 picked of at most 4 gives 4, and 2
    // picked gives 2. A failed pick arrives as 0 and leads straight back to Idle.
    m_count = static_cast<int>(std::min<qsizetype>(m_count, picked));
    m_phase = m_count > 0 ? Phase::Fetching : Phase::Idle;
    // The phase is settled before this signal, so its listeners can already ask isFetching.
    emit pickerClosed();
    if (!isFetching())
        return;
    emit fetchingChanged();
    fetch(0);
}

void PhotoIntake::fetch(int index) {
    const StatusReply reply(m_request.get(), [this, index](const StatusEvent& answer) {
        place(answer);
        // With a count of 3 this asks for 0, 1 and 2 and then stops. A photo that could not be
        // placed does not break the chain.
        index + 1 < m_count ? fetch(index + 1) : stop();
    });
    if (isIOS())
        m_services.device.iosPicker().initOriginalImage(index, reply);
    else
        m_services.device.gallery().getResizedForPath(m_currentGalleryItems.at(index), copySide, copySide, reply);
}

void PhotoIntake::place(const StatusEvent& answer) {
    // The platforms report success with different codes: the Android gallery answers with
    // originalPath, the iOS picker with ok.
    if (answer.code != (isIOS() ? Status::ok : Status::originalPath) || answer.level.isEmpty())
        return;
    if (m_replaced == PhotoId::None)
        m_photos.add(answer.level);
    else
        m_photos.replace(m_replaced, answer.level);
}
