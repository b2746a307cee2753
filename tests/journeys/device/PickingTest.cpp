/*
 * Picks, shoots, resizes and crops photos through the device's Android gallery and its iOS picker
 * and camera. A test writes files below the pictures folder, starts a device, makes a call with
 * reply(), and then taps or goes back until answer() can take the event. For one photo the event's
 * level is a path; for several it is a list joined by semicolons on Android and a count on iOS,
 * where each photo is then fetched by its index. Several tests start the device twice, which
 * replaces the stage and drops the screens that were open.
 */
#include "DeviceJourney.h"
#include "desktop/extensions/AndroidExtension.h"
#include "desktop/screens/ThumbnailView.h"
#include "platform/Files.h"
#include "support/RawFixture.h"

#include <QFile>

using testing::AllOf;

namespace {

class Picking : public DeviceJourney {
protected:
    void openGalleryForOne() { device->gallery().openGallery({.isCollage = false}, reply()); }

    // The words are the labels the picker shows, which is why the tests can tap "Use" and
    // "Square". The limit is 3 for a multiple pick and 1 otherwise.
    void openIosPicker(bool isMultiple) {
        device->iosPicker().openPicker(reply(), {isMultiple, isMultiple ? 3 : 1, "Use", "Back", "Camera", "Square",
                                                 "Free", "All Photos", true, "Move it", "Crop it", "Camera Roll"});
    }

    // The same side serves as width and height, so the copy has to fit into a square. The answer
    // is taken here, which lets a test call this several times in a row.
    StatusEvent resized(const QString& path, int side) {
        device->gallery().getResizedForPath(path, side, side, reply());
        return answer();
    }
};

TEST_F(Picking, APhotoIsFoundInAFolderAndBackLeadsOutStepByStep) {
    const QString beach = addPhoto("Trip/beach.jpg");
    replaceFile(folders.pictures + "/notes.txt", "no photo");
    start();
    openGalleryForOne();
    EXPECT_TRUE(sees("All Photos"));
    EXPECT_FALSE(sees("notes.txt"));
    EXPECT_FALSE(sees("deviceCamera"));
    tap("Trip");
    tap("beach.jpg");
    EXPECT_EQ(answer().level, beach);

    openGalleryForOne();
    tap("Trip");
    back();
    EXPECT_TRUE(sees("All Photos"));
    back();
    EXPECT_TRUE(answer().isCancel());
}

// The first tiles of a grid are made before the grid knows its width; a photo read then would be read whole.
TEST_F(Picking, EveryTileOfTheGalleryReadsOnlyAThumbnail) {
    for (const QString name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        addPhoto(name, quarters({2400, 1800}));
    start();
    openGalleryForOne();
    settle();
    QList<ThumbnailView*> tiles;
    // A std::function, since the lambda calls itself by name.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (auto* tile = qobject_cast<ThumbnailView*>(item))
            tiles.append(tile);
        // The visual children are followed rather than the QObject children, because that is where
        // a view puts the tiles it makes.
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(stage->layer(Stage::Layer::Device));
    ASSERT_EQ(tiles.size(), 4);
    for (const ThumbnailView* tile : tiles) {
        // A tile may still be loading after the stage has settled, so its status is awaited before
        // its picture is measured.
        ASSERT_TRUE(eventually([tile] { return tile->property("status").toInt() == ThumbnailView::Ready; }));
        const int side = tile->property("side").toInt();
        EXPECT_GT(side, 0);
        // A 4:3 photo scaled until its height equals the side is 4/3 of the side wide, so twice
        // the side leaves room for that.
        EXPECT_LE(tile->image().width(), 2 * side) << side;
    }
}

TEST_F(Picking, AnEmptyGalleryExplainsItselfAndLeadsToOtherFolders) {
    // Lies beside the pictures folder and not in it, so the gallery starts out empty.
    const QString elsewhere = addPhoto("../Downloads/cat.png");
    start();
    openGalleryForOne();
    EXPECT_TRUE(sees("No photos here yet"));
    keepScreenshot("device-empty");
    // The folder above is offered under its own name. QTemporaryDir makes that name up on each
    // run, so it is read from the path.
    tap(QFileInfo(root.path()).fileName());
    tap("Downloads");
    tap("cat.png");
    EXPECT_EQ(answer().level, elsewhere);
}

TEST_F(Picking, SeveralComeInTheOrderPickedUpToTheLimitAndUnderSafeNames) {
    const QString a = addPhoto("a.jpg");
    const QString b = addPhoto("b.jpg");
    const QString odd = addPhoto("c;d.png", flat({40, 30}, 0x00FF00));
    addPhoto("e.jpg");
    start();
    device->gallery().openGallery({.maxSelectionCount = 3}, reply());
    // The first three taps fill the limit, so e.jpg is not taken. The next tap on a.jpg takes it
    // out and the last one puts it back at the end, which leaves b.jpg, c;d.png, a.jpg.
    pickPhotos(*this, {"a.jpg", "b.jpg", "c;d.png", "e.jpg", "a.jpg", "a.jpg"});

    const QStringList paths = answer().level.split(';');
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths[0], b);
    // Paths are joined by semicolons, so a photo with one in its name is answered as a copy under
    // another path. That is why the contents are compared here and not the paths.
    EXPECT_EQ(contentsOf(paths[1]), contentsOf(odd));
    EXPECT_EQ(paths[2], a);
}

TEST_F(Picking, AGalleryOpenedAgainEndsTheFirstPick) {
    const QString photo = addPhoto("a.jpg");
    start();
    openGalleryForOne();
    openGalleryForOne();
    settle();
    // answer() cannot be used here: it demands that no device screen is showing, and the second
    // gallery is still open.
    EXPECT_TRUE(std::exchange(answers, {}).value(0).isCancel());
    tap("a.jpg");
    EXPECT_EQ(answer().level, photo);
}

TEST_F(Picking, CopiesFitAreNeverEnlargedAndRawFilesAreDevelopedUpright) {
    const QString photo = addPhoto("big.jpg", quarters({1200, 600}));
    const QString raw = writeNewFile(folders.pictures + "/IMG.DNG", redRawFile({400, 200}));
    start();

    // 1200 x 600 fits into 960 x 960 at a factor of 0.8, giving 960 x 480. A side of 3000 would
    // need enlarging, so that copy keeps 1200 x 600.
    const StatusEvent small = resized(photo, 960);
    const StatusEvent whole = resized(photo, 3000);
    EXPECT_EQ(small.code, "ORIGINAL_PATH");
    EXPECT_THAT(photoAt(small.level), HasSize(960, 480));
    EXPECT_THAT(photoAt(whole.level), HasSize(1200, 600));
    // The raw picture is stored as 400 x 200 and stands upright as 200 x 400; fitting that into
    // 300 x 300 gives 150 x 300.
    EXPECT_THAT(photoAt(resized(raw, 300).level), AllOf(HasSize(150, 300), ColourNear(255, 0, 0)));

    // Both files hold SVG text under the ending of another format. They must end in an error and
    // not be drawn as the vector picture inside.
    for (const char* broken : {"broken.dng", "broken.jpg"})
        EXPECT_TRUE(resized(writeNewFile(root.filePath(broken), "<svg width='9' height='9'/>"), 960).isError());

    // This path begins in the folder of copies but climbs out of it to the original, which has to
    // survive. The copy made above is deleted by the same call.
    device->gallery().deleteTemporaryFile(folders.cache + "/copies/../../Pictures/big.jpg");
    device->gallery().deleteTemporaryFile(small.level);
    EXPECT_TRUE(QFile::exists(photo));
    EXPECT_FALSE(QFile::exists(small.level));
}

TEST_F(Picking, TheCameraShootsWhatTheProfileNames) {
    start(equipped(DeviceProfile::android()));
    openGalleryForOne();
    tap("Camera");
    // Here the gallery merely reports that the camera was chosen; the caller then opens the camera
    // with a call of its own.
    EXPECT_EQ(answer().code, "CAMERA");
    device->gallery().openCamera(reply());
    settle();
    tap("deviceShutter");
    EXPECT_THAT(photoAt(answer().level), HasSize(800, 600));

    start(equipped(DeviceProfile::ios()));
    device->iosSettings().displayCamera(reply(), 400, 300);
    settle();
    keepScreenshot("device-camera");
    tap("deviceShutter");
    // The iOS call delivers the picture in the event itself, fitted to the size asked for, while
    // the Android one above answers with the path of a file of 800 x 600.
    EXPECT_THAT(answer().image, HasSize(400, 300));

    // This profile is not passed through equipped(), so the test names no picture for the camera
    // to see.
    start(DeviceProfile::ios());
    device->iosSettings().displayCamera(reply(), 400, 300);
    EXPECT_EQ(answer().code, "NOT_SUPPORTED");
}

TEST_F(Picking, Android5AsksForStorageUntilItIsAllowed) {
    const QString storage = AndroidExtension::storagePermission;
    start(DeviceProfile::android());
    // Takes back what the device has stored about permissions, so that the request has to ask.
    device->store(AndroidExtension::permissionStore).clear();
    device->gallery().requestPermissions({storage}, reply());
    keepScreenshot("device-permission");
    tap("Don't allow");
    EXPECT_EQ(answer().code, "onRequestPermissionsResult");
    EXPECT_FALSE(device->gallery().checkPermission(storage));

    // Saving needs the same permission and asks again after the refusal. Going back from the
    // question counts as another refusal and ends the save with an error.
    device->gallery().bmpSave(flat({8, 8}, 0).toQImage(), true, reply());
    back();
    EXPECT_TRUE(answer().isError());

    // Allowing goes on with the call that asked: the gallery opens without a second request. The
    // pick stays open when the test ends, so no answer is taken.
    openGalleryForOne();
    tap("Allow");
    EXPECT_TRUE(sees("All Photos"));
    EXPECT_TRUE(device->gallery().checkPermission(storage));
}

TEST_F(Picking, IosKeepsTheCroppedPhotoAsItsWorkingCopy) {
    const QString photo = addPhoto("a.jpg", quarters({800, 600}));
    const QString workingCopy = folders.documents + "/quzmacro/uploaded-image.jpg";
    start(DeviceProfile::ios());
    openIosPicker(false);
    pickPhotos(*this, {"a.jpg"});
    EXPECT_EQ(answer().level, workingCopy);
    // Without a crop the working copy has the same bytes as the photo, so it was not encoded
    // again.
    EXPECT_EQ(contentsOf(workingCopy), contentsOf(photo));

    openIosPicker(false);
    tap("a.jpg");
    // Leads from the crop back to the photos, where the same one can be chosen again.
    back();
    tap("a.jpg");
    tap("Square");
    const QRectF box = boundsOf("deviceCropBox");
    // The square starts as high as the photo, 600 pixels. Moving its left edge by two thirds of
    // the width leaves a third, 200 pixels, and the height follows although the pointer goes down
    // by just 10.
    drag(box.topLeft(), box.topLeft() + QPointF(box.width() * 2 / 3, 10));
    keepScreenshot("device-crop");
    // Pushes the box towards the upper right, into the green quarter of the photo.
    drag(boundsOf("deviceCropBox").center(), {639, 150});
    tap("Use");
    const Image cropped = photoAt(answer().level);
    EXPECT_NEAR(cropped.width(), 200, 2);
    EXPECT_THAT(cropped, AllOf(HasSize(cropped.width(), cropped.width()), ColourNear(0, 255, 0)));
}

TEST_F(Picking, IosHandsOverSeveralPhotosOneByOneUnlessAccessIsRefused) {
    addPhoto("red.jpg", flat({40, 30}, 0xFF0000));
    addPhoto("blue.jpg", flat({40, 30}, 0x0000FF));
    DeviceProfile profile = DeviceProfile::ios();
    start(profile);
    openIosPicker(true);
    pickPhotos(*this, {"blue.jpg", "red.jpg"});
    // The level holds how many were picked. The photos are then fetched by index from 0 in the
    // order of picking, so 1 is red.jpg and 2 is past the end.
    EXPECT_EQ(answer().level, "2");
    device->iosPicker().initOriginalImage(1, reply());
    EXPECT_THAT(photoAt(answer().level), ColourNear(255, 0, 0));
    device->iosPicker().initOriginalImage(2, reply());
    EXPECT_TRUE(answer().isError());

    profile.allowsPhotoAccess = false;
    start(profile);
    openIosPicker(true);
    EXPECT_EQ(answer().code, "NOT_SUPPORTED");
}

} // namespace
