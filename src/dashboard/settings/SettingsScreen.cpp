/*
 * Keeps the settings page in step with the accounts and stored settings, and applies what the user
 * changes there. Toggles take the user's value at once, but setState() later sets them from the
 * real sign-in state, so a refused or cancelled step puts them back. The language and resolution
 * lists share one sliding panel, told apart by m_currentListType. A row chosen there takes effect
 * only on the way back, when backButton_clickHandler() has slid the list out and calls
 * applyChoice().
 */
#include "dashboard/settings/SettingsScreen.h"

#include "account/FacebookNative.h"
#include "account/FeedGetAndPost.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Stage.h"
#include "platform/Device.h"

#include <QPointer>
#include <cmath>

namespace {

constexpr int bodyDelayMs = 350;
constexpr int slideDelayMs = 10;
constexpr int slideMs = 300;
/// A screen no higher than this is not offered the largest preset.
constexpr int smallScreenHeight = 1000;

} // namespace

SettingsScreen::SettingsScreen(const Services& services, FeedGetAndPost& zvFeeds, FacebookNative& facebook,
                               DropGuard& dropGuard)
    : m_services(services), m_zvFeeds(zvFeeds), m_facebook(facebook), m_dropGuard(dropGuard) {
    // Sign-ins that fail or are closed count too: setState() then turns back a toggle that was
    // switched on in vain.
    connect(&services.shell, &Shell::loggedin_closed, this, &SettingsScreen::setState);
    connect(&zvFeeds, &FeedGetAndPost::accountChanged, this, &SettingsScreen::setState);
    connect(&facebook, &FacebookNative::facebook_loggedin, this, &SettingsScreen::setState);
    connect(&facebook, &FacebookNative::facebook_not_loggedin, this, &SettingsScreen::setState);
    setState();
    // Shows the body after a delay; setState() is called again for its refreshed() signal, which
    // announces the new flag.
    after(this, bodyDelayMs, [this] {
        m_isBodyShown = true;
        setState();
    });
}

bool SettingsScreen::saveToFolder() const {
    return m_services.settings.isImageSaveToZolvaniFolder();
}

QString SettingsScreen::languageName() const {
    return choices(Lang).value(currentIndex(Lang)).name;
}

QString SettingsScreen::resolutionName() const {
    // A stored preset may be missing from the offered rows, as "12MP" is on a small screen. Its
    // bare code is then shown instead of an empty name.
    return choices(Res).value(currentIndex(Res), {.name = currentValue(Res)}).name;
}

bool SettingsScreen::offersSaveFolder() const {
    return !m_services.device.profile().isIOS();
}

bool SettingsScreen::offersRating() const {
    return m_services.device.profile().market != DeviceProfile::Market::NoRate;
}

QStringList SettingsScreen::list() const {
    QStringList names;
    for (const Choice& choice : choices(m_currentListType))
        names << choice.name;
    return names;
}

void SettingsScreen::zolvaniToggle_changeHandler(bool isOn) {
    m_zolvaniToggle = isOn;
    // The sign-in state decides what happens, not isOn, which only moves the toggle until
    // setState() runs.
    if (!m_zvFeeds.isSignedIn()) {
        m_services.shell.loginPanelListener();
        return;
    }
    openLoggedOutPanel([this] {
        m_zvFeeds.clearSharedObject();
        emit m_services.shell.loggedout_okay();
    });
}

void SettingsScreen::facebookToggle_changeHandler(bool isOn) {
    m_facebookToggle = isOn;
    if (isOn) {
        // The outcome comes back through the signals connected in the constructor. Switching off
        // without an access token needs no question, as there is nothing to log out of.
        m_facebook.init();
    } else if (!m_facebook.facebookService().accessToken.isEmpty()) {
        openLoggedOutPanel([this] {
            m_facebook.setFacebookStageAndSaredObj(std::nullopt);
            m_facebook.logout();
        });
    }
}

void SettingsScreen::saveToFolder_changeHandler(bool isOn) {
    m_services.settings.imageSaveToDefaultFolder(isOn);
}

void SettingsScreen::ratingNow() {
    // An empty address means that no store page is set up, which gets its own message, apart from
    // a page that fails to open.
    const QUrl page = m_services.device.storePage();
    if (page.isEmpty())
        m_services.shell.openToast("no_store_page_is_set_up");
    else if (!m_services.device.openAddress(page))
        m_services.shell.openToast("error_try_again");
}

// Ignored while a list is open, so the type cannot change under rows already shown. The current
// row is selected only once the list has slid in.
void SettingsScreen::listOpen(ListType type) {
    if (m_currentListType != NoList)
        return;
    m_currentListType = type;
    emit listChanged();
    m_beforeSlide.start(slideDelayMs, [this] { slideTo(1, [this] { select(currentIndex(m_currentListType)); }); });
}

void SettingsScreen::backButton_clickHandler() {
    if (m_currentListType == NoList) {
        emit closeSettingsPanel();
        return;
    }
    // Going back within the 10 ms before the opening slide must keep that slide from starting
    // after this one.
    m_beforeSlide.cancel();
    slideTo(0, [this] {
        // Must come before the two resets below, since it reads both the selected row and the list
        // type.
        applyChoice();
        select(-1);
        m_currentListType = NoList;
        emit listChanged();
        emit refreshed();
    });
}

QList<SettingsScreen::Choice> SettingsScreen::choices(ListType type) const {
    static const QList<Choice> languageData{{"English", "en_US"}, {"Español", "es_ES"},   {"Français", "fr_FR"},
                                            {"Deutsch", "de_DE"}, {"Português", "pt_BR"}, {"Italiano", "it_IT"},
                                            {"Türkçe", "tr_TR"},  {"Русский", "ru_RU"},   {"繁體中文", "zh_TW"},
                                            {"日本語", "ja_JP"},  {"한국어", "ko_KR"}};
    static const QList<Choice> resolutionList8dpi{{"12MP (4032x3024)", "12MP"}, {"5MP (2560x1920)", "5MP"},
                                                  {"4MP (2240x1680)", "4MP"},   {"3MP (2048x1536)", "3MP"},
                                                  {"2MP (1600x1200)", "2MP"},   {"1MP (1280x960)", "1MP"}};
    // At a height of 1136 all six presets are offered; at 960 the first, "12MP", is left out.
    if (type == Res)
        return resolutionList8dpi.mid(m_services.stage.gLength().applicationHeight > smallScreenHeight ? 0 : 1);
    QList<Choice> languages = type == Lang ? languageData : QList<Choice>();
    languages.removeIf([this](const Choice& language) { return !m_services.settings.offersLanguage(language.data); });
    return languages;
}

QString SettingsScreen::currentValue(ListType type) const {
    return type == Res ? m_services.settings.dpi() : m_services.settings.language();
}

// Gives -1 when the current value is not among the offered rows; QList::value() then yields its
// default for that index.
int SettingsScreen::currentIndex(ListType type) const {
    const QList<Choice> rows = choices(type);
    const auto current = std::ranges::find(rows, currentValue(type), &Choice::data);
    return current == rows.end() ? -1 : static_cast<int>(current - rows.begin());
}

void SettingsScreen::setState() {
    m_zolvaniToggle = m_zvFeeds.isSignedIn();
    m_facebookToggle = !m_facebook.facebookService().accessToken.isEmpty();
    emit refreshed();
}

void SettingsScreen::openLoggedOutPanel(std::function<void()> logOut) {
    // The page may be gone by the time the answer comes, hence the guarded pointer. Either answer
    // ends in setState(), so after Cancel the toggle shows the account as still signed in.
    const auto answered = [this, page = QPointer(this), logOut = std::move(logOut)](Answer answer) {
        if (!page)
            return;
        if (answer == Answer::Ok) {
            logOut();
            m_services.shell.openToast("succesfully_logged_out");
        }
        setState();
    };
    m_services.shell.openGeneralConfirmationPanel(qtTrId("are_you_sure"), answered);
}

// Starts from the present position, so going back midway turns smoothly: from 0.6 towards 0, a
// progress of 0.5 gives 0.3.
void SettingsScreen::slideTo(double target, Clock::Task done) {
    const auto step = [this, from = m_slide, target](double progress) {
        m_slide = std::lerp(from, target, progress);
        emit slideChanged();
    };
    m_myTimeline.start(slideMs, QEasingCurve::OutQuad, step, std::move(done));
}

void SettingsScreen::select(int index) {
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void SettingsScreen::applyChoice() {
    // Copied out because the answer about the photo may come after the list type and the selection
    // have been reset. No selected row gives an empty code, and choosing the current preset again
    // must not cost the photo.
    const QString chosen = choices(m_currentListType).value(m_selectedIndex).data;
    if (chosen.isEmpty() || chosen == currentValue(m_currentListType))
        return;
    if (m_currentListType == Lang) {
        m_services.settings.setLanguageSaredObj(chosen);
    } else {
        // The photo being edited goes with the old preset, so the preset waits for the user's word.
        m_dropGuard.askBeforeDropping(Dropped::Photo, [this, page = QPointer(this), chosen] {
            if (page)
                changeResolution(chosen);
        });
    }
}

void SettingsScreen::changeResolution(const QString& dpi) {
    // Stored before the signal, so that whoever drops the photo on it already finds the new
    // preset. The page is refreshed again because the list may have closed before the user
    // answered.
    m_services.settings.setDpiSharedObj(dpi);
    emit resolutionChanged();
    emit refreshed();
}
