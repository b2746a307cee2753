/*
 * Posts a picture to the online gallery in stages that signals and replies drive. The title and
 * tags are stored first; later the progress panel is opened, its opening sets off the request for
 * the picture, and the picture's arrival sets off the upload. Uploads are numbered, and one closes
 * the panel only while it still owns it.
 */
#include "sharing/GalleryUploader.h"

#include "account/FeedGetAndPost.h"
#include "core/Shell.h"
#include "raster/Image.h"
#include "raster/JpegBytes.h"

namespace {

using Outcome = UploadRequest::Outcome;

constexpr int indicatorDelayMs = 400;
constexpr int jpegQuality = 90;

} // namespace

GalleryUploader::GalleryUploader(const Services& services, const FeedGetAndPost& zvFeeds, PictureSource picture)
    : m_shell(services.shell), m_device(services.device), m_zvFeeds(zvFeeds), m_picture(std::move(picture)) {
    // This runs for every opening of the panel, so ownership is dropped first and claimed again
    // only if an upload was waiting for it.
    connect(&m_shell, &Shell::progresspanelopen, this, [this] {
        m_indicatorOwner = 0;
        if (std::exchange(m_awaitsIndicator, false))
            saveControlDoneHandler();
    });
}

void GalleryUploader::prepare(const QString& title, const QString& tags) {
    m_prepared = UploadRequest{.title = title, .tags = tags};
    // An earlier upload that is still under way loses the panel here, so its end does not close it
    // any more.
    m_indicatorOwner = 0;
    m_shell.applicationEnable(false);
}

void GalleryUploader::start() {
    if (!m_prepared)
        return;
    after(this, indicatorDelayMs, [this] {
        // Set before the panel is asked for, so that the flag already stands when the opening is
        // signalled.
        m_awaitsIndicator = true;
        m_shell.openProgressPanel(qtTrId("please_wait") + "...");
    });
}

void GalleryUploader::saveControlDoneHandler() {
    // Numbers start at 1 because 0 means no upload. The number travels with the callbacks, as the
    // owner may change meanwhile: once upload 2 owns the panel, the end of upload 1 leaves it
    // open.
    const int upload = m_indicatorOwner = ++m_uploadCount;
    const UploadRequest request = *std::exchange(m_prepared, std::nullopt);
    m_picture({this, [this, upload, request](const Image& picture) { send(upload, request, picture); }});
}

void GalleryUploader::send(int upload, UploadRequest request, const Image& picture) {
    // The sign-in is checked only now, after the wait for the picture; this way out shows no
    // toast.
    if (picture.isNull() || !m_zvFeeds.isSignedIn()) {
        closeIndicatorOf(upload);
        return;
    }
    const auto end = [this, upload](Outcome outcome) {
        closeIndicatorOf(upload);
        report(outcome);
        m_shell.iRateManager();
    };
    try {
        request.size = picture.size();
        request.jpeg = jpegBytes(picture, jpegQuality);
        request.postToZolvani(m_device, m_zvFeeds, {this, end});
    } catch (const std::exception&) {
        // A failure to encode the picture or to start the request ends like a refusal, so the
        // panel is still closed.
        end(Outcome::Refused);
    }
}

void GalleryUploader::report(Outcome outcome) {
    switch (outcome) {
    case Outcome::SavedWithMailUnverified:
        // Delayed by the `ms` of a default toast, so that it follows the completion message opened
        // below.
        after(this, Toast().ms, [this] { m_shell.openToast("you_need_to_verify_your_email"); });
        [[fallthrough]];
    case Outcome::Saved:
        m_shell.openToast("save_completed");
        emit uploaded();
        break;
    case Outcome::Refused: m_shell.openToast("error_try_again"); break;
    case Outcome::NotDelivered: m_shell.openToast("please_check_your_internet_connection"); break;
    }
}

void GalleryUploader::closeIndicatorOf(int upload) {
    if (upload == m_indicatorOwner)
        m_shell.closeProcessPanel();
}
