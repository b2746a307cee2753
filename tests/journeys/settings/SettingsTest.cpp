/*
 * Works the settings page by its visible texts and checks both what it shows and what it changes.
 * Opening the settings starts the application first, so a second opening within a test shows
 * whether a choice outlived a restart. The switches are tested along each way in and out: given up
 * halfway, carried through, and read again after a restart. All tests run for both platforms, and
 * some expectations turn on which one it is.
 */
#include "core/Settings.h"
#include "photo/History.h"
#include "support/OnlineJourney.h"

namespace {

class SettingsPage : public OnlineJourney {
protected:
    void openSettings(const DeviceProfile& phone = profile()) {
        start(phone);
        tap("settingsButton");
    }

    bool isOn(const QString& toggle) { return reach(toggle).property("selected").toBool(); }

    // Ends on the settings page, where the chooser's row shows the choice.
    void choose(const QString& chooser, const QString& row) {
        tap(chooser);
        tap(row);
        back();
    }
};

} // namespace

TEST_P(SettingsPage, TheLanguageChangesOnBackAndIsKept) {
    openSettings();
    keepScreenshot("settings");
    tap("Language");
    // Traditional Chinese is offered on iOS alone.
    EXPECT_EQ(sees("繁體中文"), isIOS());
    EXPECT_TRUE(sees("Русский"));
    tap("Deutsch");
    keepScreenshot("settings-language");
    // The choice alone changes nothing yet: the title stays English until the back key.
    EXPECT_TRUE(sees("Language"));

    back();
    EXPECT_TRUE(sees("Einstellungen") && sees("Auflösung") && sees("Deutsch"));
    keepScreenshot("settings-german");
    back();
    EXPECT_FALSE(sees("settingsScreen"));
    // The second back closes the page and must not leave the application as well.
    EXPECT_FALSE(device().hasQuit);

    openSettings();
    EXPECT_TRUE(sees("Sprache"));
}

TEST_P(SettingsPage, OnlyANewResolutionDropsTheHistoryAndThePhotoReopensAtIt) {
    start(profile());
    openPhoto(flat({2000, 1500}, 0x336699));
    back();
    tap("settingsButton");
    // Opened and left without a choice, which must keep the photo at its size.
    tap("Resolution");
    back();
    EXPECT_THAT(history().readedBitmapData(), HasSize(2000, 1500));

    choose("Resolution", "1MP (1280x960)");
    EXPECT_TRUE(sees("1MP (1280x960)"));
    EXPECT_TRUE(history().historyList().empty());
    back();
    EXPECT_TRUE(sees("backgroudContainer"));
    tap("editorButton");
    // The photo is loaded again after the tap, so the history fills with a delay.
    ASSERT_TRUE(eventually([&] { return !history().historyList().empty(); }));
    // 2000x1500 has the same 4:3 shape as the new limit and fills it exactly, scaled by 0.64.
    EXPECT_THAT(saveToGallery(), HasSize(1280, 960));
}

TEST_P(SettingsPage, TheAccountSwitchShowsWhatIsTrue) {
    openSettings();
    tap("zolvaniToggle");
    // Giving up the log-in must leave the switch off, although it was tapped.
    back();
    EXPECT_FALSE(isOn("zolvaniToggle"));

    tap("zolvaniToggle");
    logInAsAlice();
    tap("zolvaniToggle");
    // Going back instead of confirming must leave the account signed in.
    back();
    EXPECT_TRUE(isOn("zolvaniToggle"));

    openSettings();
    tap("zolvaniToggle");
    tap("OK");
    EXPECT_TRUE(confirms("You have been signed out."));
    openSettings();
    EXPECT_FALSE(isOn("zolvaniToggle"));
}

TEST_P(SettingsPage, TheSocialSwitchShowsWhatIsTrue) {
    openSettings();
    tap("facebookToggle");
    // The plain profile has no such app, so the tap warns and the switch stays off.
    EXPECT_TRUE(warns("Facebook is not available right now."));
    EXPECT_FALSE(isOn("facebookToggle"));

    openSettings(socialProfile());
    tap("facebookToggle");
    tap("deviceConfirm");
    // Signing in must not leave the token in any file as plain text.
    EXPECT_FALSE(isInAnyFile(device().socialSdk().accessToken().toUtf8()));

    openSettings(socialProfile());
    // The sign-in has to outlive the restart, or there would be nothing to sign out of below.
    ASSERT_TRUE(isOn("facebookToggle"));
    tap("facebookToggle");
    tap("OK");
    EXPECT_TRUE(confirms("You have been signed out."));
    openSettings(socialProfile());
    EXPECT_FALSE(isOn("facebookToggle"));
}

TEST_P(SettingsPage, OffersWhatTheDeviceHas) {
    // Set before the start, so that the application finds a store link for either platform.
    configure("[links]\niosStore=https://store.example/ios\nandroidStore=market://details?id=zolvani\n");
    openSettings();
    tap("Rate");
    EXPECT_EQ(device().openedAddresses, QList{device().storePage()});
    ASSERT_EQ(sees("saveToFolder"), !isIOS());
    if (!isIOS()) {
        tap("saveToFolder");
        EXPECT_FALSE(settings().isImageSaveToZolvaniFolder());
    }

    DeviceProfile small = profile();
    // This phone differs in two ways, a small screen and a market without ratings. The Rate row is
    // gone, and 5MP is offered but 12MP is not.
    small.screenSize = {640, 960};
    small.market = DeviceProfile::Market::NoRate;
    openSettings(small);
    EXPECT_FALSE(sees("Rate"));
    tap("Resolution");
    EXPECT_TRUE(sees("5MP (2560x1920)"));
    EXPECT_FALSE(sees("12MP (4032x3024)"));
}

TEST_P(SettingsPage, RateSaysWhenNoStorePageIsSetUp) {
    openSettings();
    tap("Rate");
    EXPECT_TRUE(warns("No store page is set up on this device."));
    // The warning takes the place of opening an address; both together would be wrong.
    EXPECT_TRUE(device().openedAddresses.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SettingsPage, bothPlatforms(), platformName);
