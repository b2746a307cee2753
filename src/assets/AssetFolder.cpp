/*
 * Starts from the program's own location, whatever the working folder: /opt/z/bin gives
 * /opt/z/share/zolvani.
 */
#include "assets/AssetFolder.h"

#include <QCoreApplication>

QDir assetFolder() {
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zolvani")};
}
