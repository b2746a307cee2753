#include "app/UrlScheme.h"

#include <QFileInfo>

namespace {

const QString scheme = "zolvani://";
const QString key = "imagepath=";

} // namespace

QString UrlScheme::argumentFor(const QString& given) {
    if (given.startsWith(scheme))
        return given;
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
