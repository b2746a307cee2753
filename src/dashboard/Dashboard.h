#pragma once

#include "controls/HostedView.h"
#include "core/LaterPtr.h"
#include "core/PopUp.h"
#include "core/Services.h"
#include "core/Shell.h"
#include "dashboard/DropGuard.h"
#include "dashboard/settings/SettingsScreen.h"
#include "platform/Clock.h"

class History;
class Upload;

/// The start screen: a pop-up over the current view that leads into the photo editor or the collage.
class Dashboard : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOpenedFromEditor MEMBER m_isOpenedFromEditor NOTIFY originChanged)
    /// How far the bottom menu has slid in, from 0 to 1.
    Q_PROPERTY(double menuShown MEMBER m_menuShown NOTIFY menuMoved)
    Q_PROPERTY(HostedView settingsPanel READ settingsPanel NOTIFY settingsPanelChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY accountChanged)

public:
    Dashboard(Services& services, History& history, Upload& upload, FeedGetAndPost& zvFeeds, FacebookNative& facebook,
              DropGuard& dropGuard);

    HostedView settingsPanel() const;
    bool isSignedIn() const;

    void openFrom(DashboardOrigin origin);
    /// Slides the menu away, then closes.
    void beforeClose();
    /// Goes back in the settings, or else quits once unsaved work may go.
    void back();

    /// Picks a new photo and shows the editor behind the picker.
    void pickPhoto();
    /// Opens a picture that another app has handed over, as soon as the first opening is complete.
    void handOver(const QString& path);

    Q_INVOKABLE void editorClick();
    Q_INVOKABLE void collageClick();
    Q_INVOKABLE void backgroundClick();
    Q_INVOKABLE void settingsClick();
    Q_INVOKABLE void signInClick();

signals:
    /// The view beneath should slide its top bar in or out.
    void topMenuWanted(bool shown);
    /// The collage is being left for the editor, and may let go of its pixels.
    void collageLeft();
    /// The screen has closed over the collage, which may load its pixels again.
    void collageEntered();
    void originChanged();
    void menuMoved();
    void settingsPanelChanged();
    void accountChanged();

private:
    void afterOpening();
    void afterOpenAnimation();
    void slideMenu(double target, Clock::Task done = {});
    void askForPermissions();
    bool takesChoice() const;
    void closeSettingsPanel();
    void dropPhoto();

    void pickFromGallery();
    void reopenStoredPhoto();
    void readStoredFile(const QString& path);
    void takeStartRequest();
    void pickerOpened();
    void uploadComplateHandler();
    void uploadCancelHandler();

    Services& m_services;
    History& m_history;
    Upload& m_upload;
    FeedGetAndPost& m_zvFeeds;
    FacebookNative& m_facebook;
    DropGuard& m_dropGuard;
    LaterPtr<SettingsScreen> m_settingsPanel;

    bool m_isOpenedFromEditor = false;
    bool m_isCommittedProperties = false;
    bool m_isClosing = false;
    bool m_leadsToCollage = false;
    bool m_awaitsPhoto = false;
    double m_menuShown = 0;
    /// The path of a handed-over picture that waits for the first opening.
    QString m_pendingStartRequest;
    /// The step that follows an opening or a choice.
    Delay m_nextStep;
    Delay m_switchStep;
    Delay m_handOver;
    Tween m_timeline;
};
