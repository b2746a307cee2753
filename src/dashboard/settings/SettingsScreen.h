#pragma once

#include "core/Services.h"
#include "dashboard/DropGuard.h"
#include "platform/Clock.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class FacebookNative;
class FeedGetAndPost;

/// The settings page: the two accounts, the save folder, language, resolution and rating.
class SettingsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isBodyShown MEMBER m_isBodyShown NOTIFY refreshed)
    Q_PROPERTY(bool zolvaniToggle MEMBER m_zolvaniToggle NOTIFY refreshed)
    Q_PROPERTY(bool facebookToggle MEMBER m_facebookToggle NOTIFY refreshed)
    Q_PROPERTY(bool saveToFolder READ saveToFolder NOTIFY refreshed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY refreshed)
    Q_PROPERTY(QString resolutionName READ resolutionName NOTIFY refreshed)
    Q_PROPERTY(bool offersSaveFolder READ offersSaveFolder CONSTANT)
    Q_PROPERTY(bool offersRating READ offersRating CONSTANT)
    Q_PROPERTY(ListType currentListType MEMBER m_currentListType NOTIFY listChanged)
    Q_PROPERTY(QStringList list READ list NOTIFY listChanged)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)
    /// How far the chooser has taken the page's place, from 0 to 1.
    Q_PROPERTY(double slide MEMBER m_slide NOTIFY slideChanged)

public:
    enum ListType { NoList, Lang, Res };
    Q_ENUM(ListType)

    SettingsScreen(const Services& services, FeedGetAndPost& zvFeeds, FacebookNative& facebook, DropGuard& dropGuard);

    bool saveToFolder() const;
    QString languageName() const;
    QString resolutionName() const;
    bool offersSaveFolder() const;
    bool offersRating() const;
    QStringList list() const;

    Q_INVOKABLE void zolvaniToggle_changeHandler(bool isOn);
    Q_INVOKABLE void facebookToggle_changeHandler(bool isOn);
    Q_INVOKABLE void saveToFolder_changeHandler(bool isOn);
    Q_INVOKABLE void ratingNow();
    Q_INVOKABLE void listOpen(SettingsScreen::ListType type);
    /// Closes an open chooser and applies its choice; without one it asks for the page to be closed.
    Q_INVOKABLE void backButton_clickHandler();

signals:
    void closeSettingsPanel();
    /// A new preset is stored: the photo being edited and its history no longer fit it, and have gone.
    void resolutionChanged();

    void refreshed();
    void listChanged();
    void selectedIndexChanged();
    void slideChanged();

private:
    struct Choice {
        QString name;
        QString data;
    };

    QList<Choice> choices(ListType type) const;
    QString currentValue(ListType type) const;
    int currentIndex(ListType type) const;
    void setState();
    void openLoggedOutPanel(std::function<void()> logOut);
    void slideTo(double target, Clock::Task done);
    void select(int index);
    void applyChoice();
    void changeResolution(const QString& dpi);

    Services m_services;
    FeedGetAndPost& m_zvFeeds;
    FacebookNative& m_facebook;
    DropGuard& m_dropGuard;
    bool m_isBodyShown = false;
    bool m_zolvaniToggle = false;
    bool m_facebookToggle = false;
    ListType m_currentListType = NoList;
    int m_selectedIndex = -1;
    double m_slide = 0;
    Delay m_beforeSlide;
    Tween m_myTimeline;
};
