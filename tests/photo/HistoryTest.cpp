/*
 * Exercises the undo history with tiny flat pictures whose blue value is the character code of a
 * letter, so that both the labels in the list and the pixels of the current step can be read as
 * letters. The tests add, select, trim and park steps, then look at the display copy with the fit
 * that made it, and at snapshots on disk. A separate test covers the deletion of cached files.
 */
#include "photo/History.h"
#include "core/PublicVarsList.h"
#include "photo/HistoryFolders.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/Pictures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class HistoryTest : public testing::Test {
protected:
    HistoryTest() { history.startWith(flat({30, 20}, 'O')); }

    /// A step for each letter, with the letter as its label and its blue.
    void add(const std::string& letters) {
        for (const char letter : letters)
            history.addHistoryAction(flat({30, 20}, letter), QChar(letter));
    }

    std::string steps() const {
        std::string letters;
        for (const HistoryEntry& step : history.historyList())
            letters += step.actionName[0].toLatin1();
        return letters;
    }

    char current() const { return static_cast<char>(qBlue(colourOf(history.readedBitmapData()))); }

    // The history is built from this and the edit state, and reads the latter again later, so both
    // must stay declared before it.
    PublicVarsList gLength{{640, 1136}, 326};
    EditState editState;
    History history{gLength, editState};
};

TEST_F(HistoryTest, CutsLaterStepsBeforeItDropsTheOldest) {
    add("ABCD");
    // Five steps are one too many, so A goes, while the starting picture keeps its place at the
    // front.
    EXPECT_EQ(steps(), "OBCD");
    history.changeHistoryAction(2);
    EXPECT_EQ(current(), 'C');
    add("E");
    // D, which came after the current step, is cut first and makes room for E. Dropping the oldest
    // first would have cost B as well.
    EXPECT_EQ(steps(), "OBCE");
    history.changeHistoryAction(0);
    // The length doesn't count the starting picture: with a length of 1, F gives way to G beside
    // it.
    history.setHistoryLength(1);
    add("FG");
    EXPECT_EQ(steps(), "OG");
}

TEST_F(HistoryTest, APositionOutsideTheListChangesNothing) {
    add("A");
    const QSignalSpy errors(&history, &History::history_read_error);
    history.changeHistoryAction(2);
    history.changeHistoryAction(-1);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(history.currentAction(), 1);
    EXPECT_EQ(current(), 'A');
}

TEST_F(HistoryTest, LabelsAStepFromTheEditState) {
    editState = {.historyActionName = "Vertical", .itemSelectedItemIndex = "Rotate"};
    history.addHistoryAction(flat({1, 1}, 0));
    history.addHistoryAction(flat({1, 1}, 0));
    // The action name labels one step, and the next falls back on the selected item.
    EXPECT_EQ(steps(), "OVR");
}

TEST_F(HistoryTest, ParkedItKeepsTheLastStepForLater) {
    add("AB");
    history.changeHistoryAction(1);
    history.park();
    EXPECT_TRUE(history.displayedBitmapData().isNull());
    // Selecting the current position again brings a picture back. It is B, the last step, although
    // A was selected at the time of parking.
    history.changeHistoryAction(history.currentAction());
    EXPECT_EQ(steps(), "B");
    EXPECT_EQ(current(), 'B');
}

TEST_F(HistoryTest, OnlyAnImageLargerThanTheDisplayBoxIsFittedOnWhite) {
    history.startWith(Image::transparent(gLength.displayBox()));
    EXPECT_EQ(history.displayedBitmapData(), history.readedBitmapData());
    history.startWith(Image::transparent({5000, 2}));
    // The height would be 2 * 620 / 5000 = 0.25, but one pixel remains.
    EXPECT_THAT(history.displayedBitmapData(), testing::AllOf(HasSize(620, 1), ColourNear(255, 255, 255)));
}

// The fit cuts the display copy of a 5 MP portrait a hair short of 603 x 804, so its sides' ratio to the photo's, 1920
// over 602, is not the fit's scale.
TEST_F(HistoryTest, KeepsTheScaleOfTheFitThatMadeTheDisplayCopy) {
    history.startWith(flat({1920, 2560}, 0));
    EXPECT_EQ(history.displayFit().size, QSize(602, 803));
    EXPECT_EQ(history.displayedBitmapData().size(), QSize(602, 803));
    EXPECT_DOUBLE_EQ(history.displayFit().scale, 2560 / 804.0);
    // It knows the two images that it fits and no other: the copy and the photo that a hair more than fills it.
    const DisplayFit fit = history.displayFit();
    EXPECT_EQ(fit.scaleOf({602, 803}), 1);
    EXPECT_DOUBLE_EQ(fit.scaleOf({1920, 2560}), 2560 / 804.0);
    EXPECT_THROW(fit.scaleOf({603, 804}), std::invalid_argument);
    // At the fit's scale the photo measures 1920 / (2560 / 804) = 603 across, one more than the
    // copy has pixels.
    EXPECT_NEAR(fit.photoOn({602, 803}).width(), 603, 1e-9);
    EXPECT_NEAR(fit.photoOn({602, 803}).height(), 804, 1e-9);
    EXPECT_EQ(fit.photoOn({1920, 2560}), QSizeF(1920, 2560));
    add("A");
    history.addHistoryAction(flat({3000, 620}, 0), "B");
    EXPECT_EQ(history.displayFit().size, QSize(620, 128));
    EXPECT_DOUBLE_EQ(history.displayFit().scale, 3000 / 620.0);
    // The fit belongs to the selected step: the 30 by 20 picture of A is shown unscaled, hence a
    // scale of 1.
    history.changeHistoryAction(1);
    EXPECT_EQ(history.displayFit().size, QSize(30, 20));
    EXPECT_EQ(history.displayFit().scale, 1);
    history.park();
    EXPECT_TRUE(history.displayFit().size.isEmpty());
}

TEST_F(HistoryTest, ASnapshotComesBackFromItsFileOrStaysInMemory) {
    const QTemporaryDir folder;
    // Nothing can be created below /dev/null, which is no directory, so there the image has to
    // stay in memory. With the real folder the list holds no image, and selecting the step again
    // must read it back without loss.
    for (const QString& path : {folder.path(), QString("/dev/null/unwritable")}) {
        history.keepSnapshotsIn(path);
        history.addHistoryAction(quarters({31, 17}), "Q");
        EXPECT_EQ(history.historyList().back().actionImage.isNull(), path == folder.path());
        history.changeHistoryAction(history.currentAction());
        EXPECT_EQ(history.readedBitmapData(), quarters({31, 17}));
    }
}

TEST(HistoryFolders, CleaningUpFollowsNoLinkAndSparesWhatIsKept) {
    const QTemporaryDir root;
    const Folders folders = Folders::below(root.path());
    const QString photo = writeNewFile(folders.pictures + "/photo.jpg", "x");
    const QString kept = writeNewFile(folders.cache + "/kept.jpg", "x");
    const QString stale = writeNewFile(folders.cache + "/stale.jpg", "x");
    QDir().mkpath(folders.documents);
    // The link leads from the documents folder to the pictures; a cleanup that followed it would
    // delete the photo.
    ASSERT_TRUE(QFile::link(folders.pictures, folders.documents + "/QuzImagePicker"));

    HistoryFolders::deleteAllFolderItems(folders, kept);
    EXPECT_TRUE(QFile::exists(photo));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(stale));
}

} // namespace
