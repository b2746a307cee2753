/*
 * Runs the menu for saving and sharing. A row tap is dropped unless `takesRowTaps` allows it; then
 * the host is asked for the finished picture, which goes to the device, or a title is collected
 * for the online gallery. Status events come back to handlers that choose the toast and may close
 * the menu. Closing starts with a slide, and `close` is called when that has ended. The gallery
 * upload relies on this: it is prepared while the menu is open and started by the `closed` signal.
 */
#include "sharing/SaveMenu.h"

#include "account/FeedGetAndPost.h"
#include "core/Analytics.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "platform/Device.h"
#include "raster/Image.h"
#include "sharing/DefaultCameraFolderAskingPanel.h"
#include "sharing/TagsWithKeyboardPanel.h"
#include "sharing/ZVLoginPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

// The delay comes before slides in both directions, so the menu closes about 500 ms after
// `beforeClose`.
constexpr int slideDelayMs = 200;
constexpr int slideMs = 300;
constexpr int titleAfterLoginMs = 300;

/// What the user is told of a picture given to the device to keep: that it was kept, or why not.
const char* saveOutcomeText(const StatusEvent& status) {
    if (status.isOk())
        return "save_completed";
    if (status.code == Status::noSpace)
        return "picture_not_saved_disk_full";
    if (status.code == Status::notWritable)
        return "picture_not_saved_folder_locked";
    if (status.code == Status::notSupported)
        return "please_give_us_permission_to_access";
    // Codes without a message of their own end here, including the error that `handOff` reports
    // for a missing picture.
    return "error_try_again";
}

} // namespace

// `m_uploader` copies or reads `m_host.picture`, so `m_host` must be declared before it in the
// class: members are initialised in the order of their declaration.
SaveMenu::SaveMenu(const Services& services, const FeedGetAndPost& zvFeeds, FacebookNative& facebook, Host host)
    : PopUp(services.stage, "Sharing/SaveMenuView"), m_services(services), m_zvFeeds(zvFeeds), m_host(std::move(host)),
      m_handOff(services.device, facebook), m_uploader(services, zvFeeds, m_host.picture) {
    connect(this, &PopUp::opened, this, [this] {
        // `beforeClose` leaves this flag set, so without the reset a menu that is opened again
        // could not be closed by it.
        m_isClosing = false;
        startAnimation(1);
    });
    // Fires on every closing; the uploader does nothing unless a title was prepared.
    connect(this, &PopUp::closed, &m_uploader, &GalleryUploader::start);
    connect(&m_uploader, &GalleryUploader::uploaded, this, &SaveMenu::saved);
}

SaveMenu::~SaveMenu() = default;

QString SaveMenu::getTagsGardas(const QString& title) {
    // A tag is a # with at least two of the listed ASCII characters. "Sea #sun #x #blue_sky" gives
    // "#sun,#blue_sky": the # stays, and #x is too short.
    static const QRegularExpression hashtag("#[a-zA-Z0-9_%-]{2,}");
    QStringList tags;
    for (const QRegularExpressionMatch& match : hashtag.globalMatch(title))
        tags << match.captured();
    return tags.join(',');
}

void SaveMenu::saveToCameraRoll() {
    if (!takesRowTaps())
        return;
    m_isSaving = true;
    emit isSavingChanged();
    // The folder setting is read when the picture arrives, not at the tap.
    const auto save = [this](const Image& picture, const StatusReply& reply) {
        m_handOff.saveToGallery(picture, m_services.settings.isImageSaveToZolvaniFolder(), reply);
    };
    handOff(save, {this, std::bind_front(&SaveMenu::saveDeviceStatusHandler, this)});
}

// The event is counted and the menu closed whatever the outcome; only `saved` depends on success.
// `handOff` also replies when there is no picture, so the saving state ends then too.
void SaveMenu::saveDeviceStatusHandler(const StatusEvent& status) {
    m_services.analytics.GaTrackerEvent("SAVE", "SAVE_TYPE", "CameraRoll");
    m_isSaving = false;
    emit isSavingChanged();
    m_services.shell.openToast(saveOutcomeText(status));
    if (status.isOk())
        emit saved();
    m_services.shell.iRateManager();
    beforeClose();
}

void SaveMenu::openDefCameraRollFolderPanel() {
    if (!takesRowTaps())
        return;
    m_defCameraRollFolderPanel = makeLater<DefaultCameraFolderAskingPanel>(stage(), m_services.settings);
    // The pointer also tells `back` that the panel is open, so it has to be emptied when the panel
    // closes.
    connect(m_defCameraRollFolderPanel.get(), &PopUp::closed, this, [this] { m_defCameraRollFolderPanel.reset(); });
    m_defCameraRollFolderPanel->open();
}

void SaveMenu::saveToZolvani() {
    if (!takesRowTaps())
        return;
    m_services.analytics.GaTrackerEvent("SAVE", "SAVE_TYPE", "Zolvani");
    if (m_zvFeeds.isSignedIn()) {
        openTagsPanel();
        return;
    }
    // Without a sign-in the title panel waits for `loginok` and then another 300 ms; closing the
    // menu in between cancels that timer.
    connect(&m_host.openLoginPanel(), &ZVLoginPanel::loginok, this,
            [this] { m_afterLogin.start(titleAfterLoginMs, [this] { openTagsPanel(); }); });
}

void SaveMenu::openTagsPanel() {
    // Drops a login timer that is still running, which would otherwise open the title panel a
    // second time.
    m_afterLogin.cancel();
    m_tagsTextPanel = makeLater<TagsWithKeyboardPanel>(stage(), m_services.device);
    connect(m_tagsTextPanel.get(), &TagsWithKeyboardPanel::submitted, this, &SaveMenu::postToUrlRequestedNetwork);
    connect(m_tagsTextPanel.get(), &PopUp::closed, this, [this] { m_tagsTextPanel.reset(); });
    m_tagsTextPanel->open();
}

void SaveMenu::postToUrlRequestedNetwork(const QString& title) {
    if (title.isEmpty() || title == " ") {
        m_services.shell.openToast("name_tag_should");
        return;
    }
    // This must come before the closing, because `closed` starts the uploader and it sends only
    // what is already prepared.
    m_uploader.prepare(title, getTagsGardas(title));
    beforeClose();
}

void SaveMenu::shareOnInstagram() {
    if (!takesRowTaps())
        return;
    m_services.analytics.GaTrackerEvent("SAVE", "SHARE_TYPE", "INSTAGRAM");
    if (!m_handOff.hasInstagram()) {
        m_services.shell.openToast("instagram_not_install");
        // Ends like a share the user cancelled, so on Android the menu closes here as well.
        postToShareHandler({.code = Status::cancel});
        return;
    }
    handOff(std::bind_front(&PictureHandOff::postToInstagram, &m_handOff),
            {this, std::bind_front(&SaveMenu::postToShareHandler, this)});
}

void SaveMenu::showShareSheet() {
    if (!takesRowTaps())
        return;
    m_services.analytics.GaTrackerEvent("SAVE", "SHARE_TYPE", "MORE");
    handOff(std::bind_front(&PictureHandOff::showShareSheet, &m_handOff),
            {this, std::bind_front(&SaveMenu::postToShareHandler, this)});
}

void SaveMenu::postToShareHandler(const StatusEvent& status) {
    if (status.code == Status::copied) {
        m_services.shell.openToast("picture_copied");
    } else if (status.code == Status::saved) {
        // For this code `level` carries the path of the file: "/Pictures/Album/a.png" is shown as
        // "a.png" and "Album".
        const QFileInfo file(status.level);
        m_services.shell.openToast("picture_saved_as", {file.fileName(), file.dir().dirName()});
        emit saved();
    } else if (status.isError()) {
        m_services.shell.openToast(saveOutcomeText(status));
    }
    // On iOS the menu stays open after a share.
    if (isAndroid())
        beforeClose();
}

void SaveMenu::shareOnFacebook() {
    if (!takesRowTaps())
        return;
    m_services.analytics.GaTrackerEvent("SAVE", "SAVE_TYPE", "FACEBOOK");
    // Only a failure is told, and the menu stays open on both platforms.
    const auto end = [this](const StatusEvent& status) {
        if (status.isError())
            m_services.shell.openToast("facebook_not_available");
    };
    handOff(std::bind_front(&PictureHandOff::shareOnFacebook, &m_handOff), {this, end});
}

void SaveMenu::handOff(const HandOver& handOver, const StatusReply& end) {
    // Both callbacks are captured by value, since the picture may arrive long after this method
    // has returned.
    const auto take = [handOver, end](const Image& picture) {
        try {
            // Either way `end` gets a status. Converting a large picture for the device can run
            // out of memory, which is reported like a missing picture.
            picture.isNull() ? end({.code = Status::error}) : handOver(picture, end);
        } catch (const std::bad_alloc&) {
            end({.code = Status::error});
        }
    };
    m_host.picture({this, take});
}

void SaveMenu::beforeClose() {
    // The flag is set by the first call, so further calls during the slide do not start it anew.
    // `isOpen` is tested first, so that a call on a closed menu leaves the flag alone.
    if (!isOpen() || std::exchange(m_isClosing, true))
        return;
    m_afterLogin.cancel();
    startAnimation(0);
}

// Closes one layer at a time: a panel on top goes first, and the menu only when there is none.
void SaveMenu::back() {
    if (m_defCameraRollFolderPanel)
        m_defCameraRollFolderPanel->close();
    else if (m_tagsTextPanel)
        m_tagsTextPanel->cancelbutton_clickHandler();
    else
        beforeClose();
}

void SaveMenu::dismiss() {
    back();
    // `back` may have closed just a panel. If it already began to close the menu, this call does
    // nothing.
    beforeClose();
}

bool SaveMenu::isAndroid() const {
    return !m_services.device.profile().isIOS();
}

void SaveMenu::startAnimation(double target) {
    m_beforeSlide.start(slideDelayMs, [this, target] {
        // `from` is read after the delay, so a slide starts wherever the menu then stands: from
        // 0.6 towards 0, half the progress gives 0.3.
        const auto step = [this, from = m_slide, target](double progress) {
            m_slide = std::lerp(from, target, progress);
            emit slideChanged();
        };
        m_sliding.start(slideMs, QEasingCurve::OutCubic, step, [this, target] {
            // Only the slide to 0 closes the menu. The comparison is exact because the target is
            // passed through unchanged as 0 or 1.
            if (target == 0)
                close();
        });
    });
}
