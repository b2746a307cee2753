/*
 * Opens the share sheet on a photo of one known colour and follows each row to its result: a file
 * in the gallery, a picture in an app's outbox, or a message. The colour is what proves that the
 * right picture arrived. Failures are brought about on the device or in its folders, and the sheet
 * must stay usable afterwards. Tests that use several rows call continueAfterShare between them,
 * which evens out how the platforms leave the sheet.
 */
#include "photo/History.h"
#include "support/OnlineJourney.h"

using testing::AllOf;

namespace {

class Saving : public OnlineJourney {
protected:
    void openSheet(const DeviceProfile& phone, const Image& photo = flat({400, 300}, 0xFF0000)) {
        start(phone);
        openPhoto(photo);
        tap("shareButton");
    }

    /// Android closes the sheet after a share, and iOS leaves it open.
    void continueAfterShare() {
        // Must come first, since the sheet may still be closing. Afterwards it is open on both
        // platforms and the next row can be tapped.
        settle();
        EXPECT_EQ(sees("saveMenu"), isIOS());
        if (!isIOS())
            tap("shareButton");
    }

    QList<Image> postedTo(const QString& app) const {
        QList<Image> pictures;
        for (const QFileInfo& file : QDir(outside.filePath("outbox/" + app)).entryInfoList({"*.jpg"}))
            pictures << Image::fromQImage(QImage(file.filePath()));
        return pictures;
    }

    // Faults and recorded calls are kept under the call's name, which differs between the
    // platforms.
    static QString saveCall() { return isIOS() ? "SaveImage" : "saveBitmapData"; }
};

} // namespace

TEST_P(Saving, ARedPhotoIsSavedRedAtFullSizeAndTheThirdSaveAsksForARating) {
    openSheet(profile(), flat({2000, 1500}, 0xFF0000));
    keepScreenshot("save-sheet");
    EXPECT_THAT(saveToGallery(), AllOf(HasSize(2000, 1500), ColourNear(255, 0, 0)));
    saveToGallery();

    // The third save is made by hand, because the order of what follows it matters: first the
    // toast alone, then the rating panel once the toast has gone.
    tap("shareButton");
    tap("Save to gallery");
    ASSERT_TRUE(comesToSee(qtTrId("save_completed")));
    EXPECT_FALSE(sees("ratePanel")) << "not beneath the toast";
    EXPECT_TRUE(comesToSee("ratePanel"));
    EXPECT_FALSE(sees(qtTrId("save_completed")));
    keepScreenshot("rate-after-save");
    tap("Close");
    EXPECT_FALSE(sees("ratePanel"));
}

TEST_P(Saving, AClearPhotoIsSavedWhite) {
    // The photo is nothing but transparency, so the saved colour is that of the ground put under
    // it.
    openSheet(profile(), Image::transparent({400, 300}));
    EXPECT_THAT(saveToGallery(), ColourNear(255, 255, 255));
}

TEST_P(Saving, AnUnwritableGallerySaysSoKeepsThePhotoAndTheRowWorksAgain) {
    openSheet(profile());
    ASSERT_TRUE(QDir(folders().pictures).removeRecursively());
    // A file under the folder's name blocks writing whatever the user's rights are.
    replaceFile(folders().pictures, "a file in the folder's place");
    tap("Save to gallery");
    EXPECT_TRUE(warns("Not saved: the folder cannot be written to."));
    EXPECT_THAT(history().readedBitmapData(), ColourNear(255, 0, 0));

    // With the file gone the path is free but the folder is still missing, so this save has to
    // create it again.
    QFile::remove(folders().pictures);
    EXPECT_THAT(saveToGallery(), ColourNear(255, 0, 0));
}

TEST_P(Saving, NoRowActsWhileASaveRuns) {
    openSheet(socialProfile());
    // The save never gets an answer, so it is still running during all the taps that follow.
    device().faults[saveCall()] = TestDevice::Fault::Silence;
    // Found before the first tap, so that the second hits the same point whatever has become of
    // the row.
    const QPointF saveRow = boundsOf("Save to gallery").center();
    tap(saveRow);
    tap(saveRow);
    tap("Share on Instagram");

    EXPECT_EQ(device().callsOf(saveCall()).size(), 1);
    EXPECT_FALSE(stage().showsDeviceScreen());
    // A save that hangs must not hold the user in the sheet.
    back();
    EXPECT_FALSE(sees("saveMenu"));
}

TEST_P(Saving, SharesCanBeCancelledOrPostedOrFail) {
    openSheet(socialProfile());
    tap("Share on Instagram");
    tap("deviceBack");
    // Cancelling is the user's own choice and gives no warning.
    EXPECT_FALSE(sees("warningToast"));
    continueAfterShare();

    tap("Share on Instagram");
    tap("deviceConfirm");
    eventually([&] { return !stage().showsDeviceScreen(); });
    // Exactly one picture, so the cancelled share before it posted nothing.
    EXPECT_THAT(postedTo("Instagram"), testing::ElementsAre(AllOf(HasSize(400, 300), ColourNear(255, 0, 0))));
    continueAfterShare();

    tap("Share on Facebook");
    tap("deviceConfirm");
    eventually([&] { return !stage().showsDeviceScreen(); });
    EXPECT_THAT(postedTo("Facebook"), testing::ElementsAre(ColourNear(255, 0, 0)));

    // Makes the viewer fail to open, to see that the sheet says so.
    device().canOpenAddresses = false;
    tap("More");
    EXPECT_TRUE(sees("#Zolvani"));
    tap(qtTrId("device_open_in_viewer"));
    EXPECT_TRUE(warns(qtTrId("error_try_again")));
    continueAfterShare();
}

TEST_P(Saving, TheShareSheetSaysWhatItDidAndWhere) {
    openSheet(profile());
    tap("More");
    tap(qtTrId("device_copy_picture"));
    EXPECT_TRUE(confirms("Picture copied to the clipboard."));
    continueAfterShare();

    // Takes the name that is typed below, so the new file must become sun-2.jpg and not replace
    // this one.
    putInGallery(flat({8, 8}, 0), "sun.jpg");
    tap("More");
    tap(qtTrId("device_save_as"));
    tap("deviceFileName");
    type("sun\n");
    // Waits for the toast first, so that the screenshot is taken while it shows.
    ASSERT_TRUE(comesToSee("Saved as sun-2.jpg in Pictures."));
    keepScreenshot("saved-as");
    EXPECT_TRUE(confirms("Saved as sun-2.jpg in Pictures."));
    // Red tells the saved photo from the black one put there before.
    EXPECT_THAT(Image::fromQImage(QImage(folders().pictures + "/sun-2.jpg")), ColourNear(255, 0, 0));
    continueAfterShare();
}

TEST_P(Saving, MissingAppsAreNamed) {
    // This phone has neither app, and each row has its own message.
    openSheet(profile());
    tap("Share on Facebook");
    EXPECT_TRUE(warns("Facebook is not available right now."));
    tap("Share on Instagram");
    EXPECT_TRUE(warns("Instagram is not installed."));
    continueAfterShare();
}

TEST_P(Saving, OnlyAndroidAsksForTheFolder) {
    openSheet(profile());
    ASSERT_EQ(sees("Save folder"), !isIOS());
    if (isIOS())
        return;

    tap("Save folder");
    keepScreenshot("save-folder");
    // Back leaves the folder choice but not the sheet, and changes nothing: the save after it
    // still goes to the album.
    back();
    EXPECT_TRUE(sees("saveMenu"));
    saveToGallery();
    const QDir album(folders().pictures + "/Zolvani");
    EXPECT_EQ(album.entryList(QDir::Files).size(), 1);

    tap("shareButton");
    tap("Save folder");
    tap("saveToFolder");
    EXPECT_FALSE(sees("saveToFolder"));
    saveToGallery();
    // Still one file: with the switch off, the second save went somewhere else.
    EXPECT_EQ(album.entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Saving, bothPlatforms(), platformName);
