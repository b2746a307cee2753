/*
 * Drives the whole app as a user would: it builds a stage, a test device on it and the app on
 * both, then taps, waits and reads back what reached the gallery. The folders belong to the
 * journey and not to one run of the app, so files survive a restart. Opening a photo starts the
 * app if need be; saving, restarting and the accessors need it started before.
 */
#include "support/Journey.h"

#include "app/NewSmartPhone.h"
#include "platform/Files.h"
#include "platform/GuardedApplication.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QQuickWindow>
#include <QTimer>

Journey::Journey() : m_folders(Folders::below(m_root.path())) {}

Journey::~Journey() {
    quit();
}

DeviceProfile Journey::desktop() {
    DeviceProfile profile = DeviceProfile::desktop();
    profile.languages = {"en-US"};
    // The 64-bit type matters: 8 << 30 is more than a 32-bit int holds.
    profile.totalMemory = qint64{8} << 30;
    return profile;
}

void Journey::start(const DeviceProfile& profile) {
    launch(profile);
    settle();
}

void Journey::restart() {
    // Passes a copy, since launch() destroys the device before it uses the profile.
    start(DeviceProfile(m_device->profile()));
}

void Journey::launch(const DeviceProfile& profile) {
    quit();
    m_stage = std::make_unique<Stage>(Stage::screenOf(profile));
    m_device = std::make_unique<TestDevice>(profile, *m_stage, m_folders);
    m_app = std::make_unique<NewSmartPhone>(*m_device, *m_stage);
    if (!showsHelp) {
        // Takes every help up to Effects in advance; a kind added after Effects would need this
        // bound moved.
        for (int kind = 0; kind <= static_cast<int>(GestureHelp::Effects); ++kind)
            settings().takeGestureHelp(static_cast<GestureHelp>(kind));
        settings().zvSharedObj().set("ios_native_crop_help_opened", 1);
    }
    // The app is the context object, so the connection ends with it and errors after a restart are
    // not reported twice.
    QObject::connect(GuardedApplication::instance(), &GuardedApplication::uncaughtError, m_app.get(),
                     [this](const UncaughtError& error) {
                         EXPECT_TRUE(expectsUncaughtErrors) << "Uncaught: " << qPrintable(error.message);
                     });
    drive(*m_stage, profile.osDescription == desktop().osDescription ? Pointer::Mouse : Pointer::Finger);
}

void Journey::quit() {
    // The app goes first, as it was built on references to the other two. Resetting an empty
    // pointer does nothing, so this may run before any start.
    m_app.reset();
    m_device.reset();
    m_stage.reset();
}

QString Journey::putInGallery(const Image& image, const QString& fileName) const {
    QBuffer file;
    EXPECT_TRUE(
        image.toQImage().save(&file, qPrintable(QFileInfo(fileName).suffix()), fileName.endsWith(".png") ? 85 : 95));
    return putInGallery(file.data(), fileName);
}

QString Journey::putInGallery(const QByteArray& file, const QString& fileName) const {
    QString path = QDir(m_folders.pictures).filePath(fileName);
    replaceFile(path, file);
    return path;
}

void Journey::openPhoto(const Image& photo) {
    if (!m_app)
        start();
    const QString name = QString("photo%1.png").arg(++m_photoCount);
    putInGallery(photo, name);
    openFromGallery(name);
}

void Journey::openFromGallery(const QString& fileName) {
    if (!m_app)
        start();
    if (sees("editorButton"))
        tap("editorButton");
    if (!sees("deviceGallery")) {
        tap("pickerBtn");
        // Another photo over unsaved edits is meant to take their place.
        if (sees(qtTrId("unsaved_changes")))
            tap("OK");
    }

    bool isLoaded = false;
    // Connected before the pick, so that an early signal counts. The listener is destroyed before
    // isLoaded, which ends the connection even when this throws.
    const QObject listener;
    QObject::connect(&m_app->upload(), &Upload::upload_complate, &listener, [&] { isLoaded = true; });
    pickPhotos(*this, {fileName});
    if (!eventually([&] { return isLoaded; }))
        throw std::runtime_error("The photo was not loaded");
    settle();
}

Image Journey::saveToGallery() {
    return Image::fromQImage(QImage(saveFileToGallery()));
}

QString Journey::saveFileToGallery() {
    // The saved file is recognised as the one that was not there before, so the list must be taken
    // ahead of the taps.
    const QStringList before = m_device->galleryFiles();
    if (!sees("saveMenu"))
        tap("shareButton");
    tap("cameraButton");
    if (!eventually([&] { return sees(qtTrId("save_completed")); }))
        throw std::runtime_error("The picture was not saved");
    wait(3000);
    while (sees("ratePanel") || sees("tavinnePanel") || sees("saveMenu"))
        back();

    QStringList saved = m_device->galleryFiles();
    saved.removeIf([&](const QString& path) { return before.contains(path); });
    EXPECT_EQ(saved.size(), 1);
    return saved.value(0);
}

void Journey::configure(const QString& text) const {
    QDir().mkpath(m_folders.config);
    QFile file(QDir(m_folders.config).filePath("zolvani.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

void Journey::closeWindow() {
    QCloseEvent event;
    QCoreApplication::sendEvent(&m_stage->window(), &event);
    settle();
}

bool Journey::quitsForReal(const std::function<void()>& user) {
    constexpr int stillRunning = 42;
    m_device->quitsForReal = true;
    // Queued, because exit() has no effect until exec() runs. If the app has not quit two seconds
    // after the user's steps, code 42 ends the loop and the result is false.
    QTimer::singleShot(0, [&] {
        user();
        QTimer::singleShot(2000, [] { QCoreApplication::exit(stillRunning); });
    });
    const int code = QCoreApplication::exec();
    m_device->quitsForReal = false;
    return code == 0;
}

Shell& Journey::shell() {
    return *m_app;
}

History& Journey::history() {
    return m_app->history();
}

Settings& Journey::settings() {
    return m_app->settings();
}
