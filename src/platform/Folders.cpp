/*
 * Builds the set of paths by joining strings, either from the user's standard locations or below
 * one root. Neither way touches the disk.
 */
#include "platform/Folders.h"

#include <QStandardPaths>

Folders Folders::standard() {
    const auto own = [](QStandardPaths::StandardLocation location) {
        return QStandardPaths::writableLocation(location) + "/zolvani";
    };
    const QString data = own(QStandardPaths::GenericDataLocation);
    // The config folder gets no "/zolvani" of its own, unlike data and cache. Documents lie inside
    // data here, but beside it in below().
    return {.config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
            .data = data,
            .documents = data + "/documents",
            .cache = own(QStandardPaths::GenericCacheLocation),
            .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

Folders Folders::below(const QString& root) {
    return {.config = root + "/config",
            .data = root + "/data",
            .documents = root + "/documents",
            .cache = root + "/cache",
            .pictures = root + "/Pictures"};
}
