/*
 * Checks how a photo reaches the app from its start screen: from a second launch, from an address,
 * from the picker, or from the last run. The tests that use launch() send their addresses straight
 * afterwards, while the app may still be starting; the others let it come to rest first. Photos
 * load in the background, so most checks wait for the history or for input to return.
 */
#include "core/Settings.h"
#include "core/Shell.h"
#include "desktop/SingleInstance.h"
#include "photo/History.h"
#include "support/Journey.h"

#include <QProcess>

using namespace testing;

namespace {

using StartScreen = Journey;

TEST_F(StartScreen, ASecondLaunchHandsItsPhotoOver) {
    const QTemporaryDir dataHome;
    SingleInstance running(dataHome.filePath("zolvani"));
    // Nobody listens in this folder yet, so there is nothing to hand over to, and this object
    // becomes the running instance that the second process finds.
    ASSERT_FALSE(running.handOver({}));
    start();
    QObject::connect(&running, &SingleInstance::invoked, &device(), &DesktopDevice::relaunch);
    putInGallery(flat({300, 200}, 0x2060C0), "my photo.png");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Leads the second process to the same folder as the running instance above, and away from the
    // user's own data.
    environment.insert("XDG_DATA_HOME", dataHome.path());
    QProcess second;
    second.setProcessEnvironment(environment);
    // The photo is passed by its bare name, which has a meaning only in this folder. The space in
    // it must survive the way over.
    second.setWorkingDirectory(folders().pictures);
    second.start(ZOLVANI_PROGRAM, {"my photo.png"});

    ASSERT_TRUE(eventually([&] { return second.state() == QProcess::NotRunning && !history().historyList().empty(); }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_THAT(history().readedBitmapData(), AllOf(HasSize(300, 200), ColourNear(0x20, 0x60, 0xC0)));
    EXPECT_FALSE(sees("dashboard"));
}

TEST_F(StartScreen, AColdStartWithAPhotoIsBusyUntilItShows) {
    launch(desktop());
    emit device().invoke({"zolvani://imagepath=" + putInGallery(flat({300, 200}, 0x2060C0), "a.png")});
    EXPECT_TRUE(sees("Opening the photo"));
    ASSERT_TRUE(eventually([&] { return stage().isInputEnabled(); }));
    EXPECT_THAT(history().readedBitmapData(), HasSize(300, 200));
    EXPECT_FALSE(sees("progressPanel"));
}

TEST_F(StartScreen, AnAddressWithoutAPathDoesNothing) {
    launch(desktop());
    for (const char* address :
         {"zolvani://imagepath=", "zolvani://imagepath=undefined", "zolvani://a.png", "imagepath=a.png"})
        emit device().invoke({address});
    emit device().invoke({});
    settle();
    EXPECT_TRUE(stage().isInputEnabled());
    EXPECT_EQ(shell().currentState(), ViewState::Voy);
    EXPECT_FALSE(stage().showsDeviceScreen());
}

TEST_F(StartScreen, NeitherItsBackgroundNorACancelledPickLeavesAnEmptyScreen) {
    start();
    tap("clickableBgGroup");
    // The pick is cancelled at three moments after the tap, from almost at once to a second later.
    // Each must bring back the complete start screen.
    for (const int pickerTime : {50, 300, 1000}) {
        tapAtOnce(boundsOf("editorButton").center());
        wait(pickerTime);
        back();
        tap("clickableBgGroup");
        ASSERT_TRUE(sees("backgroudContainer")) << pickerTime;
        EXPECT_EQ(boundsOf("collageButton").bottom(), 1136);
    }
}

TEST_F(StartScreen, OnlyTheFirstPhotoBringsTheZoomHelp) {
    showsHelp = true;
    openPhoto(flat({300, 200}, 0x808080));
    EXPECT_TRUE(sees(qtTrId("help_zoom_title")));
    tap("gestureHelp");
    EXPECT_FALSE(sees("gestureHelp"));

    restart();
    openPhoto(flat({300, 200}, 0x808080));
    EXPECT_FALSE(sees("gestureHelp"));
}

TEST_F(StartScreen, AStoredPhotoThatIsGoneLeadsToThePicker) {
    openPhoto(flat({300, 200}, 0x808080));
    // The stored path now points to nothing. The next run must offer the picker and forget the
    // path.
    QFile::remove(settings().currentUploadedFile());
    restart();
    tap("Photo Editor");
    EXPECT_TRUE(sees("deviceGallery"));
    EXPECT_TRUE(settings().currentUploadedFile().isEmpty());
}

} // namespace
