/*
 * Saves, shares and posts a picture, with one set of tests run for both Android and iOS and a few
 * that stand alone. The fixture starts an equipped device in its constructor, and save(),
 * openSheet() and openInstagram() choose the call that belongs to the platform, so that a test
 * reads the same for both. Each test taps through the device's screens and then looks at the
 * answer's code and at the file, clipboard or outbox that should hold the picture.
 */
#include "DeviceJourney.h"
#include "platform/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

using testing::AllOf;

namespace {

/// Hands a red picture to the device, as each platform's application does.
class Sharing : public DeviceJourney, public testing::WithParamInterface<const char*> {
protected:
    // googletest sets the parameter before it makes the fixture, so GetParam() works in a
    // constructor.
    Sharing() { start(equipped(DeviceProfile::named(GetParam()))); }

    bool isIOS() const { return device->profile().isIOS(); }
    // The Android calls take red and blue exchanged. The picture handed over there is blue in Qt's
    // order and has to come out red, which IsTheRedPicture() checks for both platforms.
    QImage red() const { return flat({300, 200}, isIOS() ? 0xFF0000 : 0x0000FF).toQImage(); }

    void save() {
        if (isIOS())
            device->iosSettings().SaveImage(red(), reply());
        else
            device->gallery().bmpSave(red(), true, reply());
    }

    void openSheet() {
        if (isIOS())
            device->iosSettings().QuzNativeSocialAvtivityShow(red(), "#Zolvani", {}, reply());
        else
            device->gallery().QuzNativeSocialAvtivityShow(red(), "#Zolvani", {}, reply());
    }

    void openInstagram() {
        if (isIOS())
            device->iosSettings().postToInstagram(red(), "#Zolvani", reply());
        else
            device->gallery().saveToInstagram(red(), reply());
    }

    static auto IsTheRedPicture() { return AllOf(HasSize(300, 200), ColourNear(255, 0, 0)); }
};

// The parameter itself ends the name of each test, as in "/android".
INSTANTIATE_TEST_SUITE_P(, Sharing, testing::Values("android", "ios"), [](const auto& info) { return info.param; });

TEST_P(Sharing, SavesAtTheSameMomentEachGetAFileOfTheirOwn) {
    save();
    // The second save is asked for before the first has been waited for, so names made from the
    // time alone could collide. Both answers stay in the list, since answer() accepts exactly one.
    save();
    settle();
    ASSERT_EQ(device->galleryFiles().size(), 2);
    for (const QString& file : device->galleryFiles()) {
        EXPECT_THAT(photoAt(file), IsTheRedPicture());
        // Android saves into a folder of the application's own, and iOS does not.
        EXPECT_EQ(file.contains("/Zolvani/"), !isIOS());
    }
}

TEST_P(Sharing, WhatCannotBeWrittenOrOpenedIsAnError) {
    // A plain file where a folder is needed makes writing fail whatever rights the test runs with,
    // which taking away permissions would not.
    replaceFile(folders.pictures, "a file in the folder's place");
    replaceFile(device->profile().outbox, "another");
    device->canOpenAddresses = false;

    save();
    EXPECT_EQ(answer().code, Status::notWritable);
    openInstagram();
    tap("Post");
    EXPECT_TRUE(answer().isError());
    // The viewer fails because addresses cannot be opened, and saving under a name because the
    // pictures folder is now a file.
    for (const QStringList& taps : {QStringList{"Open in viewer"}, QStringList{"Save as", "Save"}}) {
        openSheet();
        for (const QString& name : taps)
            tap(name);
        EXPECT_TRUE(answer().isError());
    }
}

TEST_P(Sharing, TheSheetOpensCopiesAndSavesUnderAName) {
    openSheet();
    keepScreenshot("device-share");
    tap("Open in viewer");
    EXPECT_TRUE(answer().isOk());
    EXPECT_THAT(photoAt(device->openedAddresses.value(0).toLocalFile()), IsTheRedPicture());

    openSheet();
    tap("Copy picture");
    EXPECT_EQ(answer().code, Status::copied);
    EXPECT_THAT(Image::fromQImage(QGuiApplication::clipboard()->image()), IsTheRedPicture());

    const QString earlier = addPhoto("Trip/sun.jpg");
    openSheet();
    tap("Save as");
    tap("Trip");
    tap("deviceFileName");
    type("sun.jpg");
    keepScreenshot("device-save-as");
    // Return in the name field confirms the dialog. The folder already has a sun.jpg, so the new
    // file becomes sun-2.jpg, and the earlier one keeps its 400 x 300 pixels.
    type("\n");
    const StatusEvent saved = answer();
    EXPECT_EQ(saved.code, Status::saved);
    EXPECT_EQ(saved.level, folders.pictures + "/Trip/sun-2.jpg");
    EXPECT_THAT(photoAt(earlier), HasSize(400, 300));

    openSheet();
    tap("Save as");
    // Leads from the file dialog back to the sheet, which is still waiting for its answer; a tap
    // beside the sheet then cancels it.
    back();
    EXPECT_TRUE(sees("Copy picture"));
    tap(QPointF(100, 100));
    EXPECT_TRUE(answer().isCancel());
}

TEST_P(Sharing, InstagramAndTheSocialDialogPostToTheOutbox) {
    openInstagram();
    back();
    EXPECT_TRUE(answer().isCancel());
    device->socialSdk().sharePhoto(red(), reply());
    back();
    EXPECT_EQ(answer().code, "CANCELLED");
    // The outbox does not exist until something is posted, so two cancelled posts leave no trace.
    EXPECT_FALSE(QFile::exists(device->profile().outbox));

    openInstagram();
    keepScreenshot("device-post");
    tap("Post");
    EXPECT_THAT(photoAt(answer().level), IsTheRedPicture());
    device->socialSdk().sharePhoto(red(), reply());
    tap("Post");
    const StatusEvent shared = answer();
    EXPECT_EQ(shared.code, "COMPLETED");
    EXPECT_THAT(photoAt(shared.level), IsTheRedPicture());

    // Starts again without equipped(), and so without the outbox and the social account that it
    // fills in.
    start(DeviceProfile::named(GetParam()));
    EXPECT_FALSE(device->gallery().isInstagramAvailable() || device->iosSettings().isInstagramInstalled());
    device->socialSdk().sharePhoto(red(), reply());
    EXPECT_TRUE(answer().isError());
}

TEST_P(Sharing, TheSocialRecordTakesConsentAndALiveToken) {
    const SocialSdk& sdk = device->socialSdk();
    const auto me = [&](const QString& token) {
        QJsonObject record;
        // The callback writes to a local variable, so the stage has to settle before this function
        // returns. The record stays empty when the token is not accepted.
        sdk.graphRequest("me", {{"access_token", token}, {"fields", "id,email,name"}},
                         {&*stage, [&record](const QJsonObject& answered) { record = answered; }});
        settle();
        return record;
    };
    sdk.logInWithReadPermissions({"email"}, reply());
    tap("Don't allow");
    EXPECT_TRUE(answer().isCancel());
    EXPECT_TRUE(me(sdk.accessToken()).isEmpty());

    sdk.logInWithReadPermissions({"email"}, reply());
    tap("Allow");
    EXPECT_TRUE(answer().isOk());
    // Kept from before the logout, so that the old token itself can be tried afterwards.
    const QString token = sdk.accessToken();
    // The email is requested too, but equipped() gives the account none, and the answer leaves it
    // out.
    EXPECT_EQ(me(token), (QJsonObject{{"id", "77"}, {"name", "Ada Byron"}}));
    sdk.logOut();
    EXPECT_TRUE(me(token).isEmpty());
}

TEST_F(DeviceJourney, IosSaysThatAccessToThePhotosWasRefused) {
    DeviceProfile phone = DeviceProfile::ios();
    phone.allowsPhotoAccess = false;
    start(equipped(phone));
    device->iosSettings().SaveImage(flat({8, 8}, 0).toQImage(), reply());
    EXPECT_EQ(answer().code, Status::notSupported);
}

TEST_F(DeviceJourney, IosSavesTransparencyWhichAJpegTurnsWhite) {
    start(equipped(DeviceProfile::ios()));
    const QImage clear = Image::transparent({20, 20}).toQImage();
    device->iosSettings().SaveImage(clear, reply());
    // The saved file keeps its alpha channel. A JPEG has none, so in the post below the clear
    // pixels have to be filled, with white and not black.
    EXPECT_EQ(qAlpha(photoAt(answer().level).pixel(5, 5)), 0);
    device->iosSettings().postToInstagram(clear, {}, reply());
    tap("Post");
    EXPECT_THAT(photoAt(answer().level), ColourNear(255, 255, 255));
}

TEST_F(DeviceJourney, ATextFieldRaisesTheSoftKeyboardEventsButAnotherWindowDoesNot) {
    start();
    QStringList events;
    QObject::connect(&*device, &Device::softKeyboardActivate, [&events] { events << "up"; });
    QObject::connect(&*device, &Device::softKeyboardDeactivate, [&events] { events << "down"; });
    device->gallery().QuzNativeSocialAvtivityShow(flat({8, 8}, 0).toQImage(), {}, {}, reply());
    tap("Save as");
    tap("deviceFileName");

    // Takes the focus away from the stage's window while the text field is still in use. That must
    // not be reported as the keyboard going down; leaving the field with back() is.
    QWindow other;
    other.show();
    other.requestActivate();
    settle();
    drive(*stage);
    settle();
    EXPECT_EQ(events, QStringList{"up"});
    back();
    EXPECT_EQ(events, (QStringList{"up", "down"}));
    // The device belongs to the fixture and outlives the local list that the two lambdas write to,
    // so the connections are cut before the list goes.
    device->disconnect();
}

} // namespace
