/*
 * Starts the program: it reads the command line, hands the picture to an instance that already
 * runs, or else shows the splash, builds the application behind it and enters the event loop. An
 * exception that reaches main() becomes a message on the error stream and a failing exit code.
 */
#include "app/NewSmartPhone.h"
#include "app/UrlScheme.h"
#include "assets/AssetRegistry.h"
#include "assets/MobileSplash.h"
#include "desktop/DesktopDevice.h"
#include "desktop/SingleInstance.h"
#include "platform/GuardedApplication.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QIcon>
#include <QQuickItem>
#include <QQuickWindow>
#include <iostream>

namespace {

struct Launch {
    DeviceProfile profile;
    QStringList invokeArguments;
};

Launch readCommandLine() {
    const QCommandLineOption device("device", "Run as this device.", "android|ios|FILE.ini", "desktop");
    QCommandLineParser parser;
    parser.setApplicationDescription("A touch photo editor and collage maker.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(device);
    parser.addPositionalArgument("photo", "A picture, or a zolvani:// address, to open in the editor.", "[photo]");
    // Ends the process itself for --help, --version or an unknown option, so nothing after it runs
    // then.
    parser.process(QCoreApplication::arguments());

    Launch launch{.profile = DeviceProfile::named(parser.value(device))};
    if (!parser.positionalArguments().isEmpty())
        launch.invokeArguments = {UrlScheme::argumentFor(parser.positionalArguments().constFirst())};
    return launch;
}

/// Opens the window, and returns once the splash picture is on it.
std::unique_ptr<QQuickItem> showSplash(Stage& stage, QSize screen) {
    std::unique_ptr<QQuickItem> splash(stage.makeView("App/SplashView", nullptr, stage.layer(Stage::Layer::View)));
    // The longer side chooses the picture, so 640 by 1136 and 1136 by 640 get the same one.
    splash->setProperty("source", MobileSplash::keyFor(std::max(screen.width(), screen.height())));
    stage.window().setIcon(QPixmap::fromImage(InterfaceGlyphs.at("appIcon").rendered({128, 128})));
    stage.show();

    // Ends at the first frame swapped or when the delay runs out, so a window that never draws
    // cannot hold up the start.
    QEventLoop firstFrame;
    QObject::connect(&stage.window(), &QQuickWindow::frameSwapped, &firstFrame, &QEventLoop::quit);
    after(&firstFrame, 300, [&] { firstFrame.quit(); });
    // A second launch has to wait until there is an application to hand over to.
    firstFrame.exec(QEventLoop::ExcludeSocketNotifiers | QEventLoop::ExcludeUserInputEvents);
    return splash;
}

int run(const Launch& launch) {
    SingleInstance instance(Folders::standard().data);
    // Comes before any window is made, so a launch that hands over leaves without showing one.
    if (instance.handOver(launch.invokeArguments))
        return EXIT_SUCCESS;

    Stage stage(Stage::screenOf(launch.profile));
    DesktopDevice device(launch.profile, stage);
    std::unique_ptr<QQuickItem> splash = showSplash(stage, launch.profile.screenSize);
    const NewSmartPhone application(device, stage);
    splash.reset();

    QObject::connect(&instance, &SingleInstance::invoked, &device, &DesktopDevice::relaunch);
    // Sent only now, because an application not yet built could not have been listening.
    if (!launch.invokeArguments.isEmpty())
        emit device.invoke(launch.invokeArguments);
    return GuardedApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const GuardedApplication process(argc, argv);
    // Set before the command line is read, since --version prints the name and version.
    GuardedApplication::setApplicationName("zolvani");
    GuardedApplication::setApplicationVersion(ZOLVANI_VERSION);
    GuardedApplication::setDesktopFileName("zolvani");
    try {
        return run(readCommandLine());
    } catch (const std::exception& error) {
        std::cerr << "zolvani: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
