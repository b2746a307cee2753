#pragma once

#include "core/LaterPtr.h"
#include "core/PopUp.h"
#include "sharing/GalleryUploader.h"
#include "sharing/PictureHandOff.h"

class DefaultCameraFolderAskingPanel;
class TagsWithKeyboardPanel;
class ZVLoginPanel;

/// The sheet through which a finished picture leaves the app: into the device's gallery, the online gallery or
/// another app.
class SaveMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// How far the rows have slid in, from 0 to 1.
    Q_PROPERTY(double slide MEMBER m_slide NOTIFY slideChanged)
    Q_PROPERTY(bool isSaving MEMBER m_isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool offersFolder READ isAndroid CONSTANT)

public:
    /// What only the sheet's owner can do.
    struct Host {
        PictureSource picture;
        /// The pop-up that it opens is closed by the owner, too.
        std::function<ZVLoginPanel&()> openLoginPanel;
    };

    SaveMenu(const Services& services, const FeedGetAndPost& zvFeeds, FacebookNative& facebook, Host host);
    ~SaveMenu() override;

    /// The hashtags of a title, joined by ",".
    static QString getTagsGardas(const QString& title);

    Q_INVOKABLE void saveToCameraRoll();
    Q_INVOKABLE void openDefCameraRollFolderPanel();
    Q_INVOKABLE void saveToZolvani();
    Q_INVOKABLE void shareOnInstagram();
    Q_INVOKABLE void shareOnFacebook();
    Q_INVOKABLE void showShareSheet();

    /// Slides the sheet out, and closes it then.
    Q_INVOKABLE void beforeClose();
    /// Closes the folder question, or else the title entry, or else the sheet.
    void back();
    /// Closes the sheet together with whichever of the two is open.
    void dismiss();
    /// From a title's submission until the busy indicator shows, nothing takes input, not even the back key.
    bool isStartingUpload() const { return m_uploader.isPreparing(); }

signals:
    /// The finished picture is kept: in the device's gallery, in a file that the user chose, or in the online gallery,
    /// from which the user can take it again. A picture shown or copied is not.
    void saved();
    void slideChanged();
    void isSavingChanged();

private:
    using HandOver = std::function<void(const Image&, const StatusReply&)>;

    bool isAndroid() const;
    bool takesRowTaps() const { return !m_isSaving && !m_isClosing; }
    void startAnimation(double target);
    void handOff(const HandOver& handOver, const StatusReply& end);
    void saveDeviceStatusHandler(const StatusEvent& status);
    void postToShareHandler(const StatusEvent& status);
    void openTagsPanel();
    void postToUrlRequestedNetwork(const QString& title);

    Services m_services;
    const FeedGetAndPost& m_zvFeeds;
    Host m_host;
    PictureHandOff m_handOff;
    GalleryUploader m_uploader;
    LaterPtr<DefaultCameraFolderAskingPanel> m_defCameraRollFolderPanel;
    LaterPtr<TagsWithKeyboardPanel> m_tagsTextPanel;
    Delay m_beforeSlide;
    Delay m_afterLogin;
    Tween m_sliding;
    double m_slide = 0;
    bool m_isClosing = false;
    bool m_isSaving = false;
};
