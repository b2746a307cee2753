/*
 * Checks when the app asks before unsaved work is lost: on leaving by the back key, on closing the
 * window, and when another photo or a new resolution would replace the edited one. A typical test
 * edits, tries to leave, and then looks at asks() and at device().hasQuit. That flag only records
 * the quit, so the app runs on and a test can clear it and continue from the start screen or the
 * editor. Where the program's real end matters, quitsForReal() runs the steps instead.
 */
#include "app/NewSmartPhone.h"
#include "core/Settings.h"
#include "journeys/editor/EditorJourney.h"
#include "support/OnlineJourney.h"

#include <QQuickWindow>

using namespace testing;

namespace {

class Unsaved : public EditorJourney {
protected:
    static constexpr QRgb grey = 0x606060;

    /// Whether the question about unsaved work shows, as it reads when the window is closed or otherwise.
    bool asks() const { return sees(qtTrId("unsaved_changes")) || sees(qtTrId("quit_unsaved_changes")); }

    // Leaves the photo with the steps "Original, Brightness", the second of them unsaved.
    void openEditedPhoto() {
        openPhoto(flat({800, 600}, grey));
        applyEdits({"Brightness"});
    }

    /// Back twice from a view leaves the app, unless it asks first.
    void leave() {
        // The first step leads to the start screen and the second out of the app. A tool or sheet
        // that is still open would use up one of them, so tests close it beforehand.
        back();
        back();
    }

    /// Answers no, once by the button and once by the back key, and checks that nothing went; then answers yes.
    void refuseTwiceThenAgree(const std::function<void()>& ask) {
        // The action must be able to bring up the question again from wherever a refusal leads.
        // What follows the OK is left to the caller, as it differs: the app quits, the picker
        // opens, or another photo takes over.
        const std::string kept = steps();
        for (const auto& refuse : std::vector<std::function<void()>>{[this] { tap("Cancel"); }, [this] { back(); }}) {
            ask();
            ASSERT_TRUE(asks());
            refuse();
            EXPECT_FALSE(asks());
            EXPECT_FALSE(device().hasQuit);
            EXPECT_EQ(steps(), kept);
        }
        ask();
        tap("OK");
    }

    /// Through the device's own share sheet, waiting until the save sheet and the toast that the back key would
    /// take away first have gone.
    void share(const QStringList& taps) {
        tap("shareButton");
        tap("More");
        for (const QString& name : taps)
            tap(name);
        ASSERT_TRUE(eventually([&] { return !sees("saveMenu") && !sees("checkToast"); }));
    }
};

// Separate from Unsaved because its test needs the account server and the log-in of OnlineJourney,
// and so does without the helpers above.
class UnsavedOnline : public OnlineJourney {};

} // namespace

TEST_F(Unsaved, LeavingTheAppAsksOnlyWhileAnEditIsUnsaved) {
    openPhoto(flat({800, 600}, grey));
    leave();
    EXPECT_TRUE(device().hasQuit) << "an unedited photo goes without a question";

    // The recorded quit leaves the app on its start screen. A tap on the background there returns
    // to the photo in the editor.
    device().hasQuit = false;
    tap("clickableBgGroup");
    applyEdits({"Brightness"});
    // Done once here, so that each attempt below is only the last step out of the app, and a
    // refusal stays on the start screen.
    back();
    refuseTwiceThenAgree([this] { back(); });
    EXPECT_TRUE(device().hasQuit);

    device().hasQuit = false;
    tap("clickableBgGroup");
    saveToGallery();
    leave();
    EXPECT_FALSE(asks()) << "a saved step goes without a question";
    EXPECT_TRUE(device().hasQuit);
}

TEST_F(Unsaved, SteppingBackToThePictureOfTheFileOrOfTheLastSaveLeavesNothingToLose) {
    openPhoto(flat({800, 600}, grey));
    applyEdits({"Brightness", "Contrast"});
    saveToGallery();
    applyEdits({"Exposure"});
    const auto asksOnLeavingFrom = [this](int step) {
        tap("Edit");
        tap("History");
        // The steps lie side by side, 120 units wide, and this hits the middle of one: 60 for step
        // 0, 180 for step 1, 420 for step 3. The check that follows makes sure that the tap found
        // its step.
        tap(boundsOf("historyIlist").topLeft() + QPointF(60 + 120 * step, 60));
        EXPECT_EQ(history().currentAction(), step);
        back();
        leave();
        const bool asked = asks();
        // The question has to go before the background can be tapped. Clearing the flag and
        // returning to the editor then gives the next call the same starting point.
        if (asked)
            tap("Cancel");
        device().hasQuit = false;
        tap("clickableBgGroup");
        return asked;
    };
    // The steps are 0 Original, 1 Brightness, 2 Contrast, which was saved, and 3 Exposure.
    // Stepping back drops none of them, so one history serves all four calls.
    EXPECT_TRUE(asksOnLeavingFrom(3)) << "changed since the save";
    EXPECT_FALSE(asksOnLeavingFrom(2)) << "the saved picture, with a step ahead of it";
    EXPECT_TRUE(asksOnLeavingFrom(1)) << "neither opened nor saved";
    EXPECT_FALSE(asksOnLeavingFrom(0)) << "the picture that the file holds";

    // An apply that leaves the picture as it was adds a step, and no work.
    tap("Edit");
    tap("Rotate");
    tap("Apply");
    back();
    // Applying from step 0 drops the three steps that lay ahead of it.
    EXPECT_EQ(steps(), "Original, Rotate");
    leave();
    EXPECT_FALSE(asks());
}

TEST_F(Unsaved, ClosingTheWindowAsksAsLeavingDoes) {
    openEditedPhoto();
    refuseTwiceThenAgree([this] { closeWindow(); });
    EXPECT_TRUE(device().hasQuit);

    device().hasQuit = false;
    // Closing the window leaves the editor as it was, so the photo can be saved without going back
    // to it first.
    saveToGallery();
    closeWindow();
    EXPECT_FALSE(asks()) << "a saved photo goes without a question";
    EXPECT_TRUE(device().hasQuit);
}

// The window manager's close, answered in the real event loop with the real device's quit.
TEST_F(Unsaved, OkOnTheQuestionEndsTheProgramWhereCancelKeepsItRunning) {
    openEditedPhoto();
    // Returns whether the program really ended. Cancel must keep the event loop running, and the
    // window and the steps with it.
    EXPECT_FALSE(quitsForReal([this] {
        stage().window().close();
        ASSERT_TRUE(asks());
        tap("Cancel");
    }));
    EXPECT_FALSE(asks());
    EXPECT_TRUE(stage().window().isVisible());
    EXPECT_EQ(steps(), "Original, Brightness");

    EXPECT_TRUE(quitsForReal([this] {
        stage().window().close();
        tap("OK");
    }));
}

TEST_F(Unsaved, TheBackKeyOnTheStartScreenEndsTheProgramAfterOneOk) {
    openEditedPhoto();
    leave();
    EXPECT_TRUE(quitsForReal([this] { tap("OK"); }));

    // The restarted app is on its start screen, where one step back is enough to leave.
    restart();
    EXPECT_TRUE(quitsForReal([this] { back(); })) << "nothing is unsaved";
}

TEST_F(Unsaved, ClosingTheWindowWithNothingUnsavedEndsTheProgramWithoutAQuestion) {
    openPhoto(flat({800, 600}, grey));
    EXPECT_TRUE(quitsForReal([this] {
        stage().window().close();
        EXPECT_FALSE(asks());
    }));
}

// The back key leaves a tool before it can leave the app, and so drops what the tool shows as it always has; closing
// the window leaves at once.
TEST_F(Unsaved, ClosingTheWindowAsksWhileAToolShowsAnEditNotYetApplied) {
    openPhoto(flat({800, 600}, grey));
    tap("Edit");
    // Opening the tool is enough, as Brightness already changes the picture before any control is
    // moved.
    tap("Brightness");
    closeWindow();
    ASSERT_TRUE(asks());
    tap("Cancel");
    EXPECT_FALSE(device().hasQuit);
    EXPECT_TRUE(sees("Apply"));

    back();
    EXPECT_FALSE(sees("Apply"));
    closeWindow();
    EXPECT_FALSE(asks()) << "the edit was dropped by the back key";
    EXPECT_TRUE(device().hasQuit);
}

// The crop box opens over the middle of the photo, which is no cut that the user has chosen.
TEST_F(Unsaved, ClosingTheWindowAsksOnlyWhereTheToolsEditWouldChangeThePhoto) {
    openPhoto(quarters({800, 600}));
    // Each case gives the taps that open a tool and whether closing the window must then ask.
    // Rotate, Hue, Wrinkles and Straighten open without changing anything, while Brightness, Sepia
    // and Rounded take effect at once. Crop counts only after a shape has been chosen.
    const std::vector<std::pair<QStringList, bool>> cases = {
        {{"Edit", "Rotate"}, false},     {{"Edit", "Hue"}, false},     {{"Touch Up", "Wrinkles"}, false},
        {{"Edit", "Straighten"}, false}, {{"Edit", "Crop"}, false},    {{"Edit", "Crop", "Square"}, true},
        {{"Edit", "Brightness"}, true},  {{"Effects", "Sepia"}, true}, {{"Frames", "Rounded"}, true},
    };
    for (const auto& [taps, asksFirst] : cases) {
        for (const QString& name : taps)
            tap(name);
        closeWindow();
        EXPECT_EQ(asks(), asksFirst) << taps.join(", ").toStdString();
        if (asks())
            tap("Cancel");
        // Exactly one of the two happens: either the question came and was cancelled, or the quit
        // was recorded.
        EXPECT_EQ(device().hasQuit, !asksFirst);
        device().hasQuit = false;
        // The taps lead to different depths, so this steps back until the editor's own bar can be
        // reached. One step more would leave the editor, and the limit of three ends the loop if
        // the bar never comes.
        for (int level = 0; level < 3 && !canTouch("shareButton"); ++level)
            back();
    }
}

TEST_F(Unsaved, ClosingTheWindowOverATextNeverWrittenDropsNothing) {
    openPhoto(flat({800, 600}, grey));
    tap("Text");
    // The tool is closed with nothing typed. Apply shows, but there is no text that could be lost.
    tap("doneButton");
    ASSERT_TRUE(sees("Apply"));
    closeWindow();
    EXPECT_FALSE(asks());
    EXPECT_TRUE(device().hasQuit);

    device().hasQuit = false;
    tap("Write");
    tap("Edit text");
    reach("txt");
    type("Hello");
    tap("doneButton");
    // The text has been written but not applied, and that is enough for the question.
    closeWindow();
    EXPECT_TRUE(asks()) << "a written text is work";
}

TEST_F(Unsaved, AVisitToTheCollageKeepsThePhotoAsSavedOrUnsavedAsItWas) {
    openEditedPhoto();
    // A visit to the collage cuts the history down to its newest step. Whether that step was saved
    // has to survive this, which the test checks once unsaved and once saved.
    const auto visitTheCollage = [this] {
        tap("Home");
        tap("Collage Maker");
        tap("Home");
        tap("editorButton");
        ASSERT_EQ(steps(), "Brightness") << "only the newest step is kept";
    };
    visitTheCollage();
    leave();
    EXPECT_TRUE(asks());
    tap("Cancel");

    tap("clickableBgGroup");
    saveToGallery();
    visitTheCollage();
    leave();
    EXPECT_FALSE(asks());
    EXPECT_TRUE(device().hasQuit);
}

TEST_F(Unsaved, ANewResolutionAsksBeforeItDropsAnEditedPhoto) {
    start();
    // Set before the photo is opened, so that choosing 1MP below is a real change.
    settings().setDpiSharedObj("3MP");
    openEditedPhoto();
    const Image edited = history().readedBitmapData();
    back();
    tap("settingsButton");
    // The question comes with the step back at the end, not with the tap on the resolution. Had it
    // come earlier, that step would have cancelled it, and the check after choose() would fail.
    const auto choose = [this] {
        tap("Resolution");
        tap("1MP (1280x960)");
        back();
    };
    for (const auto& refuse : std::vector<std::function<void()>>{[this] { tap("Cancel"); }, [this] { back(); }}) {
        choose();
        ASSERT_TRUE(asks());
        refuse();
        EXPECT_EQ(settings().dpi(), "3MP");
        EXPECT_TRUE(sees("3MP (2048x1536)"));
    }
    back();
    tap("clickableBgGroup");
    EXPECT_EQ(steps(), "Original, Brightness");
    // The refusals must leave the same pixels, not only the same list of steps.
    EXPECT_EQ(history().readedBitmapData(), edited);

    back();
    tap("settingsButton");
    choose();
    tap("OK");
    EXPECT_EQ(settings().dpi(), "1MP");
    EXPECT_TRUE(sees("1MP (1280x960)"));
    // The OK drops the photo with all its steps, so there is nothing left to return to in the
    // editor.
    EXPECT_TRUE(history().historyList().empty());
}

TEST_F(Unsaved, AnotherPhotoAsksBeforeItTakesTheEditedOnesPlace) {
    openEditedPhoto();
    refuseTwiceThenAgree([this] { tap("pickerBtn"); });
    EXPECT_TRUE(sees("deviceGallery"));
    // The OK only opens the picker. The edited photo goes when another one is picked, not before.
    back();
    EXPECT_EQ(steps(), "Original, Brightness") << "a cancelled pick keeps the photo";
}

TEST_F(Unsaved, AHandedOverPhotoAsksBeforeItTakesTheEditedOnesPlace) {
    openEditedPhoto();
    const QString address = "zolvani://imagepath=" + putInGallery(flat({300, 200}, 0x2060C0), "handed.png");
    refuseTwiceThenAgree([&] {
        emit device().invoke({address});
        settle();
    });
    // The edited photo has two steps and a newly opened one has only its original, so a size of 1
    // shows that the new photo has arrived.
    ASSERT_TRUE(eventually([&] { return history().historyList().size() == 1; }));
    EXPECT_THAT(history().readedBitmapData(), HasSize(300, 200));
}

TEST_F(Unsaved, ACollageCellAsksBeforeItTakesTheEditedPhotosPlaceInTheEditor) {
    putInGallery(flat({120, 80}, 0xFF0000), "red.png");
    openEditedPhoto();
    tap("Home");
    tap("Collage Maker");
    const PhotoGrid& grid = *app().collage().photoGrid();
    // The offset is in the grid's design units, so it is scaled by the zoom before it is added to
    // the corner on the screen.
    const QPointF cell = grid.area().topLeft() + QPointF(392, 392) * grid.zoom();
    tap(cell);
    pickPhotos(*this, {"red.png"});
    ASSERT_TRUE(comesToSee("photoOptionsMenu"));
    refuseTwiceThenAgree([&] {
        // A refusal can leave the cell's menu closed, and then another tap on the cell opens it
        // again.
        if (!sees("photoEditorButton"))
            tap(cell);
        tap("photoEditorButton");
    });
    ASSERT_TRUE(eventually([&] { return shell().currentState() == ViewState::PhotoEditor; }));
    // Red is the colour of the cell's photo, where the edited one was grey.
    EXPECT_THAT(history().readedBitmapData(), ColourNear(0xFF, 0, 0));
}

TEST_F(Unsaved, LeavingTheAppAsksWhileTheCollageHoldsAnUnsavedPhoto) {
    putInGallery(flat({120, 80}, 0xFF0000), "red.png");
    start();
    tap("Collage Maker");
    const PhotoGrid& grid = *app().collage().photoGrid();
    // The middle of the first cell, in design units.
    tap(grid.area().topLeft() + QPointF(392, 392) * grid.zoom());
    pickPhotos(*this, {"red.png"});
    ASSERT_TRUE(comesToSee("photoOptionsMenu"));
    // Closes the cell's menu first, so that both steps of leave() count from the collage itself.
    back();
    ASSERT_FALSE(sees("photoOptionsMenu"));
    leave();
    ASSERT_TRUE(asks());
    tap("Cancel");
    EXPECT_FALSE(device().hasQuit);

    tap("clickableBgGroup");
    saveToGallery();
    leave();
    EXPECT_TRUE(device().hasQuit) << "a saved collage goes without a question";
}

TEST_F(Unsaved, ASaveAsKeepsThePhotoWhereOpeningOrCopyingItDoesNot) {
    openEditedPhoto();
    // Both ways hand the picture on without keeping it as the user's file, so the same edit must
    // still bring the question after each of them.
    for (const QString& way : QStringList{"Open in viewer", "Copy picture"}) {
        share({way});
        leave();
        EXPECT_TRUE(asks()) << way.toStdString();
        tap("Cancel");
        tap("clickableBgGroup");
    }
    share({"Save as", "Save"});
    leave();
    EXPECT_FALSE(asks());
    EXPECT_TRUE(device().hasQuit);
}

TEST_F(UnsavedOnline, AnUploadKeepsThePhotoUntilTheNextChange) {
    start();
    openPhoto(flat({800, 600}, 0x606060));
    // Adds a step straight to the history, without a tool, so that there is unsaved work for the
    // upload to settle.
    history().addHistoryAction(Image::transparent({60, 40}), "Cleared");
    tap("shareButton");
    tap("Upload to Zolvani");
    logInAsAlice();
    ASSERT_TRUE(comesToSee("titleField"));
    type("Sunset");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(confirms("Your photo has been saved."));
    ASSERT_EQ(service->uploads().size(), 1);
    // The sheet closes on the server's answer, which takes real time.
    ASSERT_TRUE(eventually([&] { return !sees("saveMenu"); }));
    settle();
    back();
    back();
    EXPECT_FALSE(sees(qtTrId("quit_unsaved_changes")));
    EXPECT_TRUE(device().hasQuit);

    device().hasQuit = false;
    tap("clickableBgGroup");
    // A change made after the upload is unsaved again, so the same two steps back now bring the
    // question.
    history().addHistoryAction(Image::transparent({40, 60}), "Cleared");
    back();
    back();
    EXPECT_TRUE(sees(qtTrId("quit_unsaved_changes")));
    EXPECT_FALSE(device().hasQuit);
}
