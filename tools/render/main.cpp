#include "render/Command.h"

#include <QGuiApplication>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A failure is one line of our own. The decoders print their remarks through stdio, while std::cerr keeps its file.
    if (FILE* nowhere = std::fopen("/dev/null", "w"))
        stderr = nowhere;
    const QGuiApplication application(argc, argv);
    try {
        Command::run(QGuiApplication::arguments().mid(1));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "render: " << QString(error.what()).simplified().toStdString() << '\n';
        return 1;
    }
}
