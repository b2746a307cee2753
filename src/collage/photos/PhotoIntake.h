#pragma once

#include "collage/model/CellPhoto.h"
#include "platform/StatusEvent.h"

class CellPhotos;
struct Services;

/// Opens the platform's picker for the collage, and fetches the picked photos from it one at a time.
class PhotoIntake : public QObject {
    Q_OBJECT

public:
    /// The longest side of the copies that the Android gallery is asked for.
    static constexpr int copySide = 960;

    PhotoIntake(const Services& services, CellPhotos& photos);

    /// Asks for up to `maxSelectionCount` photos, for the empty cells or for the cell of `replaced`.
    /// Ignored from one request until its last photo has been fetched.
    void openCustomGallery(int maxSelectionCount, PhotoId replaced = PhotoId::None);
    /// Leaves the photos that are still to be fetched.
    void stop();
    bool isFetching() const { return m_phase == Phase::Fetching; }

signals:
    void pickerOpened();
    void pickerClosed();
    void fetchingChanged();

private:
    enum class Phase { Idle, Picking, Fetching };

    bool isIOS() const;
    void androidQuzCustomGalleryStatusHandler(const StatusEvent& status);
    void onFinishPicking(const StatusEvent& status);
    void startFetching(qsizetype picked);
    void fetch(int index);
    void place(const StatusEvent& answer);

    const Services& m_services;
    CellPhotos& m_photos;
    Phase m_phase = Phase::Idle;
    /// Owns the answers that are waited for.
    std::unique_ptr<QObject> m_request;
    /// How many photos are asked for, and then how many there are to fetch.
    int m_count = 0;
    PhotoId m_replaced = PhotoId::None;
    /// The paths of an Android pick; the iOS picker keeps its own.
    QStringList m_currentGalleryItems;
};
