#include "app/NewSmartPhone.h"
#include "journeys/editor/EditorJourney.h"

#include <QQuickWindow>

namespace {

/// The question about unsaved work, found as a finger finds it, over whatever else shows when the window is closed.
class Question : public EditorJourney {
protected:
    static constexpr QRgb grey = 0x606060;

    bool asks() { return asksInFront(qtTrId("unsaved_changes")); }
    bool asksToQuit() { return asksInFront(qtTrId("quit_unsaved_changes")); }

    void openEditedPhoto(const DeviceProfile& profile = desktop()) {
        start(profile);
        openPhoto(flat({800, 600}, grey));
        applyEdits({"Brightness"});
    }

    /// Closing the window asks in front of what shows; Cancel, by its button and by the back key, leaves that where
    /// it was. The app is then still running.
    void asksOverAndKeeps(const QString& shown) {
        for (const auto& refuse : std::vector<std::function<void()>>{[this] { tap("Cancel"); }, [this] { back(); }}) {
            closeWindow();
            ASSERT_TRUE(asksToQuit()) << shown.toStdString();
            refuse();
            EXPECT_FALSE(sees(qtTrId("quit_unsaved_changes")));
            EXPECT_TRUE(canTouch(shown)) << shown.toStdString();
        }
        EXPECT_FALSE(device().hasQuit);
    }

    void write(const QString& wording) {
        reach("txt");
        type(wording);
    }

    QString typed() { return reach("txt").property("text").toString(); }
};

} // namespace

TEST_F(Question, ComesInFrontOfEveryScreenOfTheDeviceAndOkQuitsInOneTap) {
    DeviceProfile profile = desktop();
    profile.cameraPicture = putInGallery(flat({400, 300}, 0x2060C0), "scene.png");
    openEditedPhoto(profile);
    const auto pickerOfTheEditor = [this] {
        tap("pickerBtn");
        tap("OK");
    };
    const auto tapFirstCell = [this] {
        const PhotoGrid& grid = *app().collage().photoGrid();
        tap(grid.area().topLeft() + QPointF(392, 392) * grid.zoom());
    };
    const auto pickerOfACell = [this, tapFirstCell] {
        tap("Home");
        tap("Collage Maker");
        tapFirstCell();
    };
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> screens = {
        {"the editor's picker", pickerOfTheEditor, "deviceGallery"},
        {"the camera",
         [this, pickerOfTheEditor] {
             pickerOfTheEditor();
             tap("deviceCamera");
         },
         "deviceShutter"},
        {"the share sheet",
         [this] {
             tap("shareButton");
             tap("More");
         },
         "Copy picture"},
        {"a save as",
         [this] {
             tap("shareButton");
             tap("More");
             tap("Save as");
         },
         "deviceFileName"},
        {"a cell's picker", pickerOfACell, "deviceGallery"},
    };
    for (const auto& [screen, open, shown] : screens) {
        SCOPED_TRACE(screen);
        open();
        ASSERT_TRUE(canTouch(shown));
        asksOverAndKeeps(shown);
        for (int level = 0; level < 3 && stage().showsDeviceScreen(); ++level)
            back();
    }

    tapFirstCell();
    ASSERT_TRUE(canTouch("deviceGallery"));
    EXPECT_TRUE(quitsForReal([this] {
        stage().window().close();
        ASSERT_TRUE(asksToQuit());
        tap("OK");
    }));
}

TEST_F(Question, AToastThatComesMeanwhileWaitsForTheAnswer) {
    openEditedPhoto();
    device().heldCalls = {"saveBitmapData"};
    tap("shareButton");
    tap("cameraButton");
    closeWindow();
    device().answerHeldCalls();
    settle();
    EXPECT_TRUE(asksToQuit()) << "the photo was saved while the question showed";
    EXPECT_FALSE(sees(qtTrId("save_completed")));
    tap("Cancel");
    EXPECT_TRUE(sees(qtTrId("save_completed")));
    EXPECT_FALSE(device().hasQuit);

    wait(3000);
    applyEdits({"Contrast"});
    tap("shareButton");
    tap("cameraButton");
    closeWindow();
    device().answerHeldCalls();
    settle();
    tap("OK");
    EXPECT_TRUE(device().hasQuit);
}

// The questions that another request brings up while the photo holds work. Closing the window asks in front of them;
// Cancel, by its button or by the back key, brings back the one that was there, whose OK does what it asked.
TEST_F(Question, AQuestionThatShowedIsThereAgainAfterTheQuitQuestionIsCancelled) {
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<bool()>>> requests = {
        {"a new photo", [this] { tap("pickerBtn"); }, [this] { return canTouch("deviceGallery"); }},
        {"a photo that another app hands over",
         [&] {
             emit device().invoke({"zolvani://imagepath=" + putInGallery(flat({300, 200}, 0x2060C0), "handed.png")});
             settle();
         },
         [this] {
             return eventually([this] { return history().historyList().size() == 1; }) &&
                    history().readedBitmapData().width() == 300;
         }},
    };
    for (const auto& [request, ask, isDone] : requests) {
        SCOPED_TRACE(request);
        openEditedPhoto();
        ask();
        ASSERT_TRUE(asks());
        for (const auto& refuse : std::vector<std::function<void()>>{[this] { tap("Cancel"); }, [this] { back(); }}) {
            // The window manager asks again when the user closes the window again.
            closeWindow();
            closeWindow();
            ASSERT_TRUE(asksToQuit());
            refuse();
            ASSERT_TRUE(asks()) << "the question of the request";
        }
        EXPECT_EQ(steps(), "Original, Brightness");
        tap("OK");
        EXPECT_TRUE(isDone());
        EXPECT_FALSE(device().hasQuit);
    }

    openEditedPhoto();
    tap("pickerBtn");
    EXPECT_TRUE(quitsForReal([this] {
        stage().window().close();
        ASSERT_TRUE(asksToQuit());
        tap("OK");
    }));
}

// A photo that another app hands over while the user is asked whether to quit waits for the answer: Cancel lets it in,
// with its own question about the work that it replaces, and OK quits without it.
TEST_F(Question, APhotoHandedOverMeanwhileWaitsForTheAnswerToQuit) {
    const QString handed = putInGallery(flat({300, 200}, 0x2060C0), "handed.png");
    const auto handOver = [&] {
        emit device().invoke({"zolvani://imagepath=" + handed});
        settle();
        wait(500);
    };
    openEditedPhoto();
    closeWindow();
    handOver();
    ASSERT_TRUE(asksToQuit()) << "the question that was asked first";
    tap("Cancel");
    wait(500);
    ASSERT_TRUE(asks()) << "the handed-over photo's own question";
    tap("OK");
    EXPECT_TRUE(eventually([this] { return history().readedBitmapData().width() == 300; }));
    EXPECT_FALSE(device().hasQuit);

    applyEdits({"Contrast"});
    EXPECT_TRUE(quitsForReal([&] {
        stage().window().close();
        handOver();
        ASSERT_TRUE(asksToQuit());
        tap("OK");
    }));
}

// Copying the picture leaves it unsaved, and the toast that says so shows when the window is closed.
TEST_F(Question, AToastThatShowedWhenTheQuestionCameShowsOnceItIsAnswered) {
    openEditedPhoto();
    tap("shareButton");
    tap("More");
    tap("Copy picture");
    ASSERT_TRUE(sees(qtTrId("picture_copied")));
    closeWindow();
    ASSERT_TRUE(asksToQuit());
    EXPECT_FALSE(sees(qtTrId("picture_copied")));
    wait(3000);
    back();
    EXPECT_TRUE(sees(qtTrId("picture_copied"))) << "after the question";
    wait(3000);
    EXPECT_FALSE(sees(qtTrId("picture_copied")));
    EXPECT_TRUE(canTouch("shareButton"));
}

// The third save asks for a rating once its toast has gone, and so only after a question that came over the toast.
TEST_F(Question, TheRatingWaitsForTheToastThatTheQuestionHeldBack) {
    openEditedPhoto();
    saveToGallery();
    saveToGallery();
    device().heldCalls = {"saveBitmapData"};
    tap("shareButton");
    tap("cameraButton");
    back();
    applyEdits({"Contrast"});
    device().answerHeldCalls();
    wait(500);
    ASSERT_TRUE(sees(qtTrId("save_completed")));
    closeWindow();
    ASSERT_TRUE(asksToQuit());
    EXPECT_FALSE(sees("ratePanel"));
    tap("Cancel");
    EXPECT_TRUE(sees(qtTrId("save_completed")));
    EXPECT_FALSE(sees("ratePanel")) << "not beneath the toast";
    EXPECT_TRUE(comesToSee("ratePanel"));
}

// On the desktop the focus of a field stands for the soft keyboard, and the question holds the focus while it shows.
TEST_F(Question, TypingNotYetDoneIsWorkAndCancelGoesBackToIt) {
    start();
    openPhoto(flat({800, 600}, grey));
    tap("Text");
    reach("txt");
    closeWindow();
    EXPECT_FALSE(sees(qtTrId("quit_unsaved_changes"))) << "nothing was typed";
    EXPECT_TRUE(device().hasQuit);

    device().hasQuit = false;
    write("Hello");
    asksOverAndKeeps("txt");
    write(" world");
    EXPECT_EQ(typed(), "Hello world");
    tap("doneButton");

    tap("Write");
    tap("Edit text");
    closeWindow();
    EXPECT_TRUE(asksToQuit()) << "the written text";
    tap("Cancel");
    write("!");
    EXPECT_EQ(typed(), "Hello world!");
    tap("doneButton");
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Text");
}

// On a phone, which a finger drives.
TEST_F(Question, ACalloutThatWasOpenIsOpenAfterCancel) {
    openEditedPhoto(DeviceProfile::android());
    tap("Edit");
    tap("History");
    asksOverAndKeeps("historyIlist");

    for (int level = 0; level < 3 && !canTouch("shareButton"); ++level)
        back();
    tap("Text");
    write("Hello");
    tap("doneButton");
    tap("Write");
    asksOverAndKeeps("Edit text");
}
