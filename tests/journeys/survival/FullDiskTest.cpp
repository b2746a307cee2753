/*
 * Fills the disk at awkward moments and checks what the app tells the user and what it finds at
 * its next start. A FullDisk acts for as long as it lives, so each test keeps it in a block of its
 * own and restarts after the block, with room on the disk again. The tests run once for each
 * platform in bothPlatforms().
 */
#include "support/FullDisk.h"

#include "core/Settings.h"
#include "photo/History.h"
#include "support/OnlineJourney.h"

namespace {

class OnAFullDisk : public OnlineJourney {
protected:
    // Hidden files and subfolders are included, so that a draft left behind by a failed save
    // counts as well.
    QStringList everythingInTheGallery() const {
        QStringList files;
        for (QDirIterator found(folders().pictures, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             found.hasNext();)
            files << found.next();
        return files;
    }
};

} // namespace

TEST_P(OnAFullDisk, ASaveWarnsAndLeavesNothingAndTheNextStartHasItsSettings) {
    start(profile());
    settings().setDpiSharedObj("1MP");
    openPhoto(flat({2000, 1500}, 0xFF0000));
    const QStringList before = everythingInTheGallery();
    {
        const FullDisk disk(20);
        tap("shareButton");
        tap("Save to gallery");
        EXPECT_TRUE(warns("Not saved: the disk is full."));
        EXPECT_THAT(history().readedBitmapData(), ColourNear(255, 0, 0)) << "The photo is still being edited";
        // This start happens while the disk is still full, so it must not spoil the settings that
        // the restart after the block reads.
        restart();
    }
    EXPECT_THAT(everythingInTheGallery(), testing::UnorderedElementsAreArray(before));

    restart();
    tap("editorButton");
    // The photo is 2000 x 1500, so a size of 1280 x 960 shows that the "1MP" set before the disk
    // filled up was read back.
    EXPECT_THAT(saveToGallery(), HasSize(1280, 960));
}

TEST_P(OnAFullDisk, AFirstRunSpoilsNothingForTheNext) {
    const QByteArray usualCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", qPrintable(folders().cache));
    {
        const FullDisk disk(1000);
        start(profile());
    }
    restart();
    EXPECT_TRUE(sees("editorButton"));
    // The environment belongs to the whole process, so later tests would inherit the changed
    // folder.
    qputenv("XDG_CACHE_HOME", usualCache);
}

TEST_P(OnAFullDisk, SigningOutLasts) {
    start(profile());
    tap("settingsButton");
    tap("zolvaniToggle");
    logInAsAlice();
    {
        const FullDisk disk(0);
        tap("zolvaniToggle");
        tap("OK");
        EXPECT_TRUE(confirms("You have been signed out."));
    }
    restart();
    tap("settingsButton");
    // After a restart the signed-in state can only come back from what was stored, so this fails
    // if the full disk kept the sign-out from being recorded.
    EXPECT_FALSE(reach("zolvaniToggle").property("selected").toBool());
    EXPECT_FALSE(isInAnyFile("androidData/password"));
}

INSTANTIATE_TEST_SUITE_P(, OnAFullDisk, bothPlatforms(), platformName);
