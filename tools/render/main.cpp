#include "render/Command.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A failure is one line of our own, without the decoders' remarks.
    QLoggingCategory::setFilterRules("*.warning=false\n*.info=false");
    const QGuiApplication application(argc, argv);
    try {
        Command::run(QGuiApplication::arguments().mid(1));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "render: " << error.what() << '\n';
        return 1;
    }
}
