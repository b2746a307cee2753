/*
 * Finds a `set:name` picture in the JSON file of its set, which is parsed on first use and then
 * kept for the whole run.
 */
#include "bake/PictureSet.h"

#include "bake/Artwork.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>
#include <stdexcept>

namespace {

QJsonObject pictureSet(const QString& name) {
    static std::mutex mutex;
    static QHash<QString, QJsonObject> sets;
    // Held during loading too, so threads that want the same set wait for one parse.
    const std::scoped_lock lock(mutex);
    if (!sets.contains(name)) {
        const QByteArray json = Artwork::file("node_modules/@iconify-json/" + name + "/icons.json").bytes;
        sets.insert(name, QJsonDocument::fromJson(json).object());
    }
    return sets.value(name);
}

} // namespace

Svg pictureFromSet(const QString& reference) {
    const QJsonObject set = pictureSet(reference.section(':', 0, 0));
    const QString name = reference.section(':', 1);
    // An alias is followed one step to its parent; without an alias the name itself is looked up.
    const QJsonValue picture = set["icons"][set["aliases"][name]["parent"].toString(name)];
    if (!picture.isObject())
        throw std::invalid_argument("there is no picture " + reference.toStdString());

    // The picture's own value wins, then the set's, then 0: no `width` in a set of width 24 means
    // 24.
    const auto measure = [&](const char* side) { return picture[side].toDouble(set[side].toDouble()); };
    return {{measure("left"), measure("top"), measure("width"), measure("height")}, picture["body"].toString()};
}
