/*
 * Takes photos through the upload with a fake device and a shell that notes toasts, blocked input
 * and the busy state. A test starts a picker or hands over a text, answers the device call that
 * this leads to, and compares the signals and toasts since its last look. Photos come from
 * galleries, cameras, paths, a raw conversion and a local web server.
 */
#include "photo/Upload.h"
#include "core/Analytics.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "photo/History.h"
#include "platform/Files.h"
#include "support/FakeDevice.h"
#include "support/Jpeg.h"
#include "support/NotingShell.h"
#include "support/Pictures.h"
#include "support/Pixels.h"
#include "support/Profiles.h"
#include "support/StageDriver.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

class UploadTest : public testing::Test, public StageDriver {
protected:
    UploadTest() {
        drive(stage);
        settings.setDpiSharedObj("1MP");
        // This path and the 5 by 5 picture stand for an earlier upload, so a failed one can be
        // seen to leave them alone.
        settings.saveToCurrentUploadedPath("/before.jpg");
        history.startWith(flat({5, 5}, 0));
        QObject::connect(&upload, &Upload::upload_complate, [this] { events += "complete "; });
        QObject::connect(&upload, &Upload::upload_cancel, [this] { events += "cancel "; });
    }

    QString photoFile(const QString& name) const {
        return writeNewFile(device.folders().pictures + "/" + name, encoded(flat({40, 30}, 0xFF0000), "png"));
    }

    void answer(const QString& call, const StatusEvent& status) {
        device.lastCall(call).answer(status);
        settle();
    }

    void handOver(const QString& text) {
        upload.androidQuzCustomGalleryStatusHandler(text);
        settle();
    }

    /// The events since the last look, once the screen is usable again.
    std::string outcome() {
        // Input must be possible again however the upload ended. Reading also empties the records,
        // so the next outcome starts from nothing, and a signal sent twice shows up twice.
        EXPECT_TRUE(shell.takesInput);
        EXPECT_FALSE(shell.isBusy);
        return std::exchange(events, {}) + (std::exchange(shell.toasts, {}).isEmpty() ? "quietly" : "with a toast");
    }

    // The order matters, as members are constructed in the order of their declaration: services is
    // built from those above it, and upload from services and history.
    Stage stage{{}};
    FakeDevice device;
    NotingShell shell;
    Settings settings{device.store("zvData"), {}, {}};
    Analytics analytics{device};
    EditState editState;
    Services services{shell, stage, device, settings, analytics, editState};
    History history{stage.gLength(), editState};
    Upload upload{services, history};
    std::string events;
};

TEST_F(UploadTest, EveryAndroidAnswerWithoutAPhotoCancelsOnceAndLosesNothing) {
    const QString broken = writeNewFile(device.folders().pictures + "/broken.jpg", "\xFF\xD8 and no more");
    const std::pair<StatusEvent, const char*> cases[] = {
        {{"CANCEL"}, "cancel quietly"},          {{"WHAT"}, "cancel quietly"},
        {{"ERROR"}, "cancel with a toast"},      {{"OK", ""}, "cancel with a toast"},
        {{"OK", broken}, "cancel with a toast"}, {{"OK", "/gone.jpg"}, "cancel with a toast"}};
    for (const auto& [status, expected] : cases) {
        // Opening the gallery blocks input until the answer arrives, so each round also checks
        // that the block is lifted.
        upload.browseNative();
        EXPECT_FALSE(shell.takesInput);
        answer("openGallery", status);
        EXPECT_EQ(outcome(), expected) << qPrintable(status.code + status.level);
    }
    EXPECT_THAT(history.readedBitmapData(), HasSize(5, 5));
    EXPECT_EQ(settings.currentUploadedFile(), "/before.jpg");
}

TEST_F(UploadTest, TheGalleryLeadsToTheCamera) {
    upload.browseNative();
    // This answer brings no photo but makes the upload call the device's camera, which is answered
    // next.
    answer("openGallery", {"CAMERA"});
    answer("openCamera", {"OK", photoFile("shot.png")});
    EXPECT_EQ(outcome(), "complete quietly");
}

TEST_F(UploadTest, AHandedOverTextIsAPathNeverAStatusAndTakesThePickersPlace) {
    // Read as a status this would open the camera. As a path it names no photo and fails.
    handOver("CAMERA");
    EXPECT_EQ(outcome(), "cancel with a toast");

    const QString path = photoFile("from-http-site.png");
    upload.browseNative();
    // The file wins over the open picker, whose late CANCEL must not add an event. The prefix is
    // taken off before the path is stored, and "http" in the name doesn't make it a web address.
    handOver("file://" + path);
    answer("openGallery", {"CANCEL"});
    EXPECT_EQ(outcome(), "complete quietly");
    EXPECT_EQ(settings.currentUploadedFile(), path);
}

TEST_F(UploadTest, AFileEndsInAToastThatSaysWhatBecameOfIt) {
    // Noise compresses badly, so half of a file ends amid the pixels. The JPEG still yields a
    // photo, with a warning, but the PNG yields none.
    const QByteArray jpeg = encoded(pixels::speckled({64, 512}), "jpeg");
    const QByteArray noisyPng = encoded(pixels::speckled({64, 64}), "png");
    const struct {
        const char* name;
        QByteArray file;
        const char* outcome;
        QStringList toasts;
    } cases[] = {{"whole.jpg", jpeg, "complete ", {}},
                 {"cut.jpg", jpeg.left(jpeg.size() / 2), "complete ", {"picture_incomplete"}},
                 {"cut.png", noisyPng.left(noisyPng.size() / 2), "cancel ", {"sorry_your_photo_cannot_be_uploaded"}},
                 {"huge.png", pngClaiming({20'000, 20'000}), "cancel ", {"picture_too_large"}},
                 {"empty.jpg", {}, "cancel ", {"sorry_your_photo_cannot_be_uploaded"}}};
    for (const auto& [name, file, expected, toasts] : cases) {
        handOver(writeNewFile(device.folders().pictures + "/" + name, file));
        EXPECT_EQ(std::exchange(events, {}), expected) << name;
        EXPECT_EQ(std::exchange(shell.toasts, {}), toasts) << name;
    }
    // The photo cut short, which the refusals after it left alone.
    EXPECT_EQ(history.readedBitmapData().pixel(32, 500), 0xFF808080);
}

TEST_F(UploadTest, TheKeptPhotoIsForgottenWhenItFails) {
    // No file has this path. Unlike the failure of a new photo, the failure of the remembered one
    // clears the setting.
    upload.readFile("/before.jpg");
    settle();
    EXPECT_EQ(outcome(), "cancel with a toast");
    EXPECT_EQ(settings.currentUploadedFile(), "");
}

TEST_F(UploadTest, ARawFileIsOpenedOnlyThroughItsConvertedCopy) {
    const QString copy = photoFile("copy.png");
    handOver("/raw.DNG");
    // The copy is a readable photo here too, so it is the ERROR code that must stop the upload.
    answer("getOriginalImage", {"ERROR", copy});
    EXPECT_EQ(outcome(), "cancel with a toast");
    EXPECT_EQ(settings.currentUploadedFile(), "/before.jpg");

    handOver("/raw.DNG");
    answer("getOriginalImage", {"ORIGINAL_PATH", copy});
    EXPECT_EQ(outcome(), "complete quietly");
    // The copy's path isn't remembered, and the path of the earlier photo is gone.
    EXPECT_EQ(settings.currentUploadedFile(), "");
}

TEST_F(UploadTest, AWebAddressIsFetchedButARedirectToAFileIsNot) {
    QByteArray response;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [&, client] {
            client->write(response);
            // The responses carry no content length, so closing the connection tells the client
            // that they are complete.
            client->disconnectFromHost();
        });
    });
    const auto fetch = [&](const QByteArray& served) {
        response = served;
        upload.androidQuzCustomGalleryStatusHandler(
            "content://app/http%3A%2F%2F127.0.0.1:" + QString::number(server.serverPort()) + "/photo");
        // The response comes through a real socket, so the test waits for an event instead of
        // settling once.
        EXPECT_TRUE(eventually([&] { return !events.empty(); }));
        return outcome();
    };

    // The redirect leads to a readable photo, so a fetch that followed it would complete.
    EXPECT_EQ(fetch("HTTP/1.0 302 Found\r\nLocation: file://" + photoFile("private.png").toUtf8() + "\r\n\r\n"),
              "cancel with a toast");
    EXPECT_EQ(fetch("HTTP/1.0 200 OK\r\n\r\n" + encoded(flat({2560, 100}, 0), "png")), "complete quietly");
    // The longer side is fitted to 1280, which halves 2560 and with it the 100.
    EXPECT_THAT(history.readedBitmapData(), HasSize(1280, 50));
}

TEST_F(UploadTest, AnIosCameraPictureIsNotFitted) {
    upload.browseNativeIOS();
    answer("openPicker", {"CAMERA"});
    answer("displayCamera", {.code = "OK", .image = flat({2000, 10}, 0).toQImage()});
    EXPECT_EQ(outcome(), "complete quietly");
    // Kept whole, although 2000 is more than the 1280 that the fetched photo was fitted to.
    EXPECT_THAT(history.readedBitmapData(), HasSize(2000, 10));
}

TEST_F(UploadTest, IosFallsBackToTheSystemPickersButNotAfterARefusal) {
    // The same code has a different effect for each call. From the picker, NOT_SUPPORTED ends the
    // upload and ERROR leads on to the camera roll, while from the camera NOT_SUPPORTED leads on
    // to the system camera.
    upload.browseNativeIOS();
    answer("openPicker", {"NOT_SUPPORTED"});
    EXPECT_EQ(outcome(), "cancel with a toast");

    upload.browseNativeIOS();
    answer("openPicker", {"ERROR"});
    answer("browseCameraRoll", {"OK", photoFile("roll.png")});
    EXPECT_EQ(outcome(), "complete quietly");

    upload.browseNativeIOS(Upload::Source::Camera);
    answer("displayCamera", {"NOT_SUPPORTED"});
    answer("openSystemCamera", {"CANCEL"});
    EXPECT_EQ(outcome(), "cancel quietly");
}

} // namespace
