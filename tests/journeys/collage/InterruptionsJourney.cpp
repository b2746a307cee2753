/*
 * Cuts across the way between a collage cell and the photo editor: with a photo handed over from
 * outside, by going home, by closing the window, and by selecting another cell. A tap made with
 * tapAtOnce leaves the visit to the editor still on its way, which is the moment that several
 * tests aim at. Each checks where the app ends up and, where it matters, that the collage or the
 * right cell has the right picture.
 */
#include "CollageJourney.h"

namespace {

class CollageInterrupted : public CollageJourney {
protected:
    void handOver() {
        // The path of the new photo arrives in a link, as an argument to the app that is already
        // running.
        emit device().invoke({"zolvani://imagepath=" + putInGallery(flat({300, 500}, 0x00FFFF), "other.png")});
        settle();
    }
};

TEST_F(CollageInterrupted, AHandedOverPhotoIsAnOrdinaryOneAndTheCollageStaysAsItWas) {
    openCollageWith({"red.png", "quarters.png"});
    const Image before = render();
    const auto visit = [&] {
        tapCanvas(topLeft);
        tap("photoEditorButton");
    };
    // A map runs these in the order of their names, not as listed. They share one collage, so each
    // round must leave it as it was for the next.
    const std::map<std::string, std::function<void()>> situations{
        {"a visit", visit},
        {"the question that ends a visit",
         [&] {
             visit();
             back();
         }},
        {"the way to a visit",
         [&] {
             tapCanvas(topLeft);
             tapAtOnce(boundsOf("photoEditorButton").center());
         }},
        {"the picker", [&] { tapCanvas(bottomLeft); }},
        {"the save sheet", [&] { tap("shareButton"); }},
    };
    for (const auto& [name, enter] : situations) {
        SCOPED_TRACE(name);
        enter();
        handOver();
        // No photo in the gallery is 300 x 500, so the size alone tells that the editor holds the
        // one handed over.
        EXPECT_THAT(history().readedBitmapData(), HasSize(300, 500));
        EXPECT_FALSE(stage().showsPopUp() || stage().showsDeviceScreen());
        ASSERT_TRUE(canTouch("pickerBtn"));
        tap("Home");
        tap("Collage Maker");
        // Compared with the picture from before the first round, so a change made by any round
        // shows.
        EXPECT_EQ(render(), before);
    }
}

TEST_F(CollageInterrupted, GoingHomeOnTheWayToAVisitCallsItOff) {
    openCollageWith({"red.png"});
    tapAtOnce(boundsOf("photoEditorButton").center());
    pressKey(Qt::Key_Escape);
    back();
    EXPECT_TRUE(sees("dashboard"));
    // The editor would have become the current state if the visit had still gone through behind
    // the dashboard.
    EXPECT_EQ(shell().currentState(), ViewState::Collage);
}

// The window is closed in the moment before the cell's photo reaches the editor, and the collage is not saved.
TEST_F(CollageInterrupted, AVisitOnItsWayGoesOnAfterTheQuestionAndOkQuits) {
    openCollageWith({"red.png", "green.png"});
    tapAtOnce(boundsOf("photoEditorButton").center());
    wait(100);
    closeWindow();
    ASSERT_TRUE(asksInFront(qtTrId("quit_unsaved_changes")));
    EXPECT_EQ(shell().currentState(), ViewState::Collage) << "nothing moves beneath the question";
    // Cancel only takes the question away, and the visit it held up then finishes with the red
    // photo of 120 x 80.
    tap("Cancel");
    EXPECT_EQ(shell().currentState(), ViewState::PhotoEditor);
    EXPECT_THAT(history().readedBitmapData(), testing::AllOf(HasSize(120, 80), ColourNear(255, 0, 0)));
    ASSERT_TRUE(canTouch("Done"));

    tap("Done");
    tapCanvas(topRight);
    tapAtOnce(boundsOf("photoEditorButton").center());
    // Again the window closes on a visit under way, but now the answer is to quit, which must not
    // wait for the editor.
    closeWindow();
    tap("OK");
    EXPECT_TRUE(device().hasQuit);
}

TEST_F(CollageInterrupted, AnEditGoesBackToItsOwnCellWhateverIsSelectedMeanwhile) {
    openCollageWith({"red.png", "green.png"});
    tap("photoEditorButton");
    // The selection moves to the green cell while the editor still has the red one's photo.
    grid().layout().select(grid().layout().cells().at(1).photo()->id);
    history().addHistoryAction(flat({200, 200}, 0x0000FF));
    tap("Done");
    const Image after = render();
    EXPECT_EQ(after.pixel(topLeft.x(), topLeft.y()), 0xFF0000FF);
    // Blue has no green in it, so a strong green here means that the edit did not land in the
    // selected cell.
    EXPECT_GT(qGreen(after.pixel(topRight.x(), topRight.y())), 100);
}

} // namespace
