/*
 * Brings photos into the editor in several ways: from the picker, from the camera, by an address
 * handed to the application, and from the stored path after a restart. A test writes a prepared
 * file into the pictures folder, picks it, and then compares the history, the settings and the
 * pixels on screen. A file that cannot be read has to leave the open photo and its steps as they
 * were, while a JPEG that ends too early is opened as far as it goes.
 */
#include "EditorJourney.h"
#include "core/Settings.h"
#include "platform/Files.h"
#include "support/Jpeg.h"
#include "support/Pixels.h"
#include "support/Profiles.h"

namespace {

using Opening = EditorJourney;

TEST_F(Opening, ASidewaysJpegIsUprightReopenedAfterARestartAndSaved) {
    const QByteArray jpeg = encoded(quarters({4000, 3000}), "jpeg");
    start(DeviceProfile::android());
    settings().setDpiSharedObj("3MP");
    // Exif data may be written in either byte order, and the orientation has to be read from both.
    for (const auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        const QString name = QString("sideways%1.jpg").arg(order);
        // Without a stored path the editor has nothing to reopen after the restart, so its button
        // leads to the picker.
        settings().saveToCurrentUploadedPath({});
        writeNewFile(folders().pictures + "/" + name, withExif(jpeg, {.orientation = 6, .byteOrder = order}));
        restart();
        tap("editorButton");
        pickPhotos(*this, {name});
        // Orientation 6 asks for a quarter turn clockwise, which makes 4000 x 3000 into 3000 x
        // 4000. The "3MP" setting then scales that by 0.512 to 1536 x 2048.
        EXPECT_THAT(history().readedBitmapData(), HasSize(1536, 2048));
        // The turn brings the lower left quarter, which is blue, to the upper left, and the red
        // upper left quarter to the upper right.
        EXPECT_THAT(shownAt(0.25, 0.25), ColourNear(0, 0, 255));
    }

    // Nothing is picked this time: the path stored by the last pick brings the photo back.
    restart();
    tap("editorButton");
    const Image saved = saveToGallery();
    ASSERT_THAT(saved, HasSize(1536, 2048));
    EXPECT_THAT(saved.pixel(100, 100), ColourNear(0, 0, 255));
    EXPECT_THAT(saved.pixel(1400, 100), ColourNear(255, 0, 0));
}

TEST_F(Opening, ACorruptPickAfterTwoEditsLosesNothing) {
    openPhoto(flat({800, 600}, 0x606060));
    applyEdits({"Brightness", "Contrast"});
    const Image edited = history().readedBitmapData();
    const QString stored = settings().currentUploadedFile();
    writeNewFile(folders().pictures + "/broken.png", encoded(quarters({800, 600}), "png").left(200));

    tap("pickerBtn");
    // Confirms leaving a photo that has edits. The tests that open another photo without having
    // edited do not meet this question.
    tap("OK");
    pickPhotos(*this, {"broken.png"});
    EXPECT_TRUE(sees(qtTrId("sorry_your_photo_cannot_be_uploaded")));
    EXPECT_TRUE(sees("warningToast"));
    wait(3000);
    EXPECT_EQ(steps(), "Original, Brightness, Contrast");
    EXPECT_EQ(settings().currentUploadedFile(), stored);
    EXPECT_EQ(shownAt(0.5, 0.5), colourOf(edited));
    applyEdits({"Hue"});
    // The original is at index 0 and the two earlier edits at 1 and 2, so the new one lands at 3
    // if nothing was lost.
    EXPECT_EQ(history().currentAction(), 3);
}

TEST_F(Opening, AJpegCutShortOpensAsFarAsItWasReadAndAPhotoTooLargeIsNamed) {
    openPhoto(flat({800, 600}, 0x606060));
    const QByteArray jpeg = encoded(pixels::speckled({1200, 1600}), "jpeg");
    // The rows are stored from the top down, so with 4/10 of the bytes the lower part is missing.
    // It shows as middle grey, checked at 0.9 of the height, while the picture keeps its full
    // size.
    writeNewFile(folders().pictures + "/cut.jpg", jpeg.left(jpeg.size() * 4 / 10));
    // The header alone claims 400 million pixels, about 1.6 GB at four bytes each, so the file can
    // be refused before anything is decoded.
    writeNewFile(folders().pictures + "/huge.png", pngClaiming({20'000, 20'000}));

    tap("pickerBtn");
    pickPhotos(*this, {"cut.jpg"});
    ASSERT_TRUE(comesToSee(qtTrId("picture_incomplete")));
    EXPECT_TRUE(sees("warningToast"));
    keepScreenshot("cut-short");
    EXPECT_THAT(history().readedBitmapData(), HasSize(1200, 1600));
    EXPECT_THAT(shownAt(0.5, 0.9), ColourNear(128, 128, 128));
    // Lets the first toast go, so that the one seen below belongs to the second file.
    wait(3500);

    tap("pickerBtn");
    pickPhotos(*this, {"huge.png"});
    ASSERT_TRUE(comesToSee(qtTrId("picture_too_large")));
    EXPECT_TRUE(sees("warningToast"));
    keepScreenshot("too-large");
    wait(2500);
    EXPECT_EQ(steps(), "Original");
    EXPECT_THAT(history().readedBitmapData(), HasSize(1200, 1600));
}

TEST_F(Opening, TheFirstHelpWaitsUntilTheWordThatAPhotoIsIncompleteHasBeenRead) {
    // Set before start(), so that the application comes up with its help switched on.
    showsHelp = true;
    start();
    const QByteArray jpeg = encoded(pixels::speckled({600, 800}), "jpeg");
    writeNewFile(folders().pictures + "/cut.jpg", jpeg.left(jpeg.size() / 2));
    tap("editorButton");
    pickPhotos(*this, {"cut.jpg"});
    ASSERT_TRUE(comesToSee(qtTrId("picture_incomplete")));
    // The two texts have to follow each other: the help is absent while the message shows, and the
    // message is gone once the help has come.
    EXPECT_FALSE(sees(qtTrId("help_zoom_title")));
    EXPECT_TRUE(comesToSee(qtTrId("help_zoom_title")));
    EXPECT_FALSE(sees(qtTrId("picture_incomplete")));
}

TEST_F(Opening, ACancelledIosPickShowsThePhotoAgain) {
    start(DeviceProfile::ios());
    openPhoto(flat({800, 600}, 0x2060A0));
    tap("pickerBtn");
    // The picture is hidden while this picker is open, so going back has to bring it into sight
    // again and not just close the picker.
    EXPECT_FALSE(sees("picture"));
    back();
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(0x20, 0x60, 0xA0));
}

// The camera is chosen in the picker and comes over it, so going back from the camera leads back to the picker.
TEST_F(Opening, BackFromTheCameraOfThePickerLeadsToThePickerAndThenOut) {
    for (DeviceProfile profile : {desktop(), DeviceProfile::ios()}) {
        SCOPED_TRACE(profile.isIOS() ? "iOS" : "Android");
        profile.cameraPicture = putInGallery(flat({400, 300}, 0x2060C0), "scene.png");
        start(profile);
        openPhoto(flat({800, 600}, 0x606060));
        tap("pickerBtn");
        tap("deviceCamera");
        ASSERT_TRUE(canTouch("deviceShutter"));
        back();
        EXPECT_TRUE(canTouch("deviceGallery"));
        back();
        EXPECT_FALSE(sees("deviceGallery"));
        EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(0x60, 0x60, 0x60));

        tap("pickerBtn");
        tap("deviceCamera");
        tap("deviceShutter");
        settle();
        EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(0x20, 0x60, 0xC0));
    }
}

TEST_F(Opening, AHandedOverPhotoEndsTheOpenToolAndItsChange) {
    openPhoto(flat({800, 600}, 0x606060));
    tap("Touch Up");
    tap("Blush");
    // Blush is open and not yet applied when the address arrives, so its change is dropped and no
    // step is recorded for it.
    emit device().invoke({"zolvani://imagepath=" + putInGallery(flat({300, 500}, 0x00FF00), "other.png")});
    wait(2000);
    EXPECT_EQ(steps(), "Original");
    // The photo is shown at its own 300 x 500 pixels and not enlarged, centred on (320, 512).
    EXPECT_EQ(picture(), QRectF(170, 262, 300, 500));
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(0, 255, 0));
    EXPECT_TRUE(sees("shareButton"));
}

} // namespace
