#pragma once

#include "account/UploadRequest.h"
#include "core/Services.h"
#include "sharing/PictureSource.h"

/// Takes the finished picture to the online gallery behind the busy indicator, and tells the user how it went.
/// The back key can dismiss the indicator, so several uploads may be under way at once.
class GalleryUploader : public QObject {
    Q_OBJECT

public:
    GalleryUploader(const Services& services, const FeedGetAndPost& zvFeeds, PictureSource picture);

    /// Takes the input away until the upload has ended.
    void prepare(const QString& title, const QString& tags);
    /// Sends what was prepared, if anything was.
    void start();
    /// Between `prepare` and the busy indicator.
    bool isPreparing() const { return m_prepared.has_value(); }

signals:
    /// The online gallery holds the picture.
    void uploaded();

private:
    void saveControlDoneHandler();
    void send(int upload, UploadRequest request, const Image& picture);
    void report(UploadRequest::Outcome outcome);
    void closeIndicatorOf(int upload);

    Shell& m_shell;
    Device& m_device;
    const FeedGetAndPost& m_zvFeeds;
    PictureSource m_picture;
    std::optional<UploadRequest> m_prepared;
    bool m_awaitsIndicator = false;
    int m_uploadCount = 0;
    /// The upload for which the busy indicator was last opened; 0 when it was for something else.
    int m_indicatorOwner = 0;
};
