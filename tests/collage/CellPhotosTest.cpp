/*
 * Exercises the store of temporary pictures and the loader that refills a layout's cells, on a
 * real folder on disk. Loading runs on the global thread pool and its results come back through
 * the event loop. A test therefore asks for photos, calls finishLoads and only then looks at the
 * cells. Layout, loader and file store belong to the fixture, so each test starts with empty cells
 * and a folder of its own.
 */
#include "collage/photos/CellPhotos.h"

#include "collage/Layouts.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

class CollageFiles : public testing::Test {
protected:
    QString written(const QString& name, const Image& image) const {
        QString path = root.filePath(name);
        image.toQImage().save(path);
        return path;
    }

    // The workers are waited for first and their results delivered second. The other way round, a
    // result posted after the events were processed would not reach its cell.
    static void finishLoads() {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // Members are built in this order and each uses ones above it, so they cannot be rearranged.
    // The folder goes last, after everything that works in it.
    QTemporaryDir root;
    const Folders folders = Folders::below(root.path());
    const QString temporary = folders.documents + "/.collagetmp";
    const TemporaryFiles files{folders, DeviceProfile::Platform::IOS};
    Template layout{layoutFor(4)};
    CellPhotos photos{layout, files};
};

TEST_F(CollageFiles, ANameThatIsTakenStepsItsMillisecond) {
    const QDateTime sunday({2024, 3, 17}, {14, 5, 59, 37});
    const QString first = files.writeEffectedFile(flat({8, 8}, 0xFF0000), sunday);
    // March counts as 2 because months start from zero, Sunday is 0, then come 14 hours, 5 minutes
    // and 37 milliseconds. The 59 seconds are left out.
    EXPECT_EQ(first, temporary + "/_collage_2-0-2024-14-5-37.jpg");
    EXPECT_EQ(files.writeEffectedFile(flat({8, 8}, 0x0000FF), sunday), temporary + "/_collage_2-0-2024-14-5-38.jpg");
    // Still red, so the second write did not go over the first. The colour is only near because
    // JPEG is lossy.
    EXPECT_THAT(QImage(first).pixel(4, 4), ColourNear(255, 0, 0));
}

TEST_F(CollageFiles, NothingOutsideTheTemporaryFolderIsDeleted) {
    const QString own = files.writeEffectedFile(flat({8, 8}, 0));
    const QString lookalike = writeNewFile(root.filePath("collagetmp/mine.jpg"), "x");
    const QString nested = writeNewFile(temporary + "/below/mine.jpg", "x");
    QFile::link(lookalike, temporary + "/link.jpg");

    // The last path begins with the temporary folder's own path but climbs out of it, so comparing
    // beginnings would not be enough.
    for (const QString& path : {lookalike, nested, temporary + "/../../collagetmp/mine.jpg"})
        files.remove(path);
    files.removeAll();
    EXPECT_FALSE(QFile::exists(own));
    // Only files directly in the folder go; one in a folder below it stays.
    EXPECT_TRUE(QFile::exists(nested));

    QDir(temporary).removeRecursively();
    // Now the temporary folder itself is a link to the lookalike's folder, and emptying it must
    // not reach through.
    QFile::link(root.filePath("collagetmp"), temporary);
    files.removeAll();
    EXPECT_TRUE(QFile::exists(lookalike));
}

TEST_F(CollageFiles, AReplacementChangesNothingUntilItHasDecoded) {
    const Image old = flat({8, 8}, 0xFF0000);
    const QString oldPath = files.writeEffectedFile(old);
    const PhotoId id = addPhoto(layout, old, oldPath);
    // The pixels are read back through the selected cell, so the photo has to be selected.
    layout.select(id);

    photos.replace(id, writeNewFile(root.filePath("broken.jpg"), "not a picture"));
    finishLoads();
    EXPECT_EQ(photos.getSelectedChildBitmapData(), old);
    EXPECT_TRUE(QFile::exists(oldPath));

    photos.replace(id, written("new.png", flat({8, 8}, 0x0000FF)));
    finishLoads();
    EXPECT_THAT(photos.getSelectedChildBitmapData(), ColourNear(0, 0, 255));
    EXPECT_FALSE(QFile::exists(oldPath));
}

TEST_F(CollageFiles, LoadsFollowTheirPhotosIntoANewLayoutAndAFailedOneEmptiesItsCell) {
    const QString good = written("good.png", quarters({40, 30}));
    addPhoto(layout, flat({8, 8}, 0), root.filePath("gone.png"));
    const PhotoId turned = addPhoto(layout, quarters({40, 30}), good);
    layout.change(turned, &TemplateChild::rotater);
    // These pixels are already turned, while the file is not. Equality after the reload shows that
    // the turn is applied to the decoded picture again.
    const Image before = layout.cellOf(turned)->photo()->pixels;

    layout.backupAndDisposeBitmap(true);
    photos.reBackup();
    photos.add(good);
    // The layout changes while three loads are under way: the missing file, the turned photo and
    // the added one. Results have to find their photos in the new cells.
    layout.createTemplate(layoutFor(3));
    EXPECT_TRUE(photos.isLoading());
    finishLoads();

    EXPECT_FALSE(photos.isLoading());
    EXPECT_EQ(layout.cells().at(0).photo(), nullptr);
    EXPECT_EQ(layout.cells().at(1).photo()->pixels, before);
    EXPECT_TRUE(layout.cells().at(2).showsPhoto());
}

} // namespace
