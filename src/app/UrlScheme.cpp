/*
 * Wraps what was given at launch into one address form and takes the picture's path back out of
 * it, so that the receiver has a single form to read.
 */
#include "app/UrlScheme.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString scheme = "zolvani://";
const QString key = "imagepath=";

} // namespace

QString UrlScheme::argumentFor(const QString& given) {
    if (given.startsWith(scheme))
        return given;
    if (given.startsWith("file://"))
        return scheme + key + QUrl(given).toLocalFile();
    // The launch that takes the picture may have another working folder.
    return scheme + key + (given.contains("://") ? given : QFileInfo(given).absoluteFilePath());
}

QString UrlScheme::imagePath(const QString& argument) {
    QString path = argument;
    for (const QString& marker : {scheme, key}) {
        const qsizetype position = path.indexOf(marker);
        if (position < 0)
            return {};
        path.remove(position, marker.size());
    }
    return path == "undefined" ? QString() : path;
}
