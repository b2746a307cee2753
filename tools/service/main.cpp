#include "service/AccountService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <iostream>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A local account service and online gallery for trying Zolvani.");
    parser.addHelpOption();
    parser.addOption({"port", "The loopback port to listen on; 0 takes a free one.", "PORT", "8443"});
    parser.addPositionalArgument("FOLDER", "Where accounts, uploads and mail are kept.", "[FOLDER]");
    parser.process(application);

    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        parser.showHelp(1);
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zolvani-service";
    const QString folder = QDir(parser.positionalArguments().value(0, usual)).absolutePath();

    try {
        const AccountService service({.folder = folder, .port = port});
        std::cerr << "Accounts, uploads and mail are kept in " << folder.toStdString()
                  << ".\nPut these lines into zolvani.ini:\n\n";
        std::cout << service.configuration().toStdString() << std::flush;
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "service: " << error.what() << '\n';
        return 1;
    }
}
