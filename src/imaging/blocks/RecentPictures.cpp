/*
 * Serves decoded pictures from a list shared by all callers, guarded by a mutex and ordered by
 * last use.
 */
#include "imaging/blocks/RecentPictures.h"

#include "assets/AssetRegistry.h"

#include <algorithm>
#include <list>
#include <mutex>

Image recentPicture(const AssetRegistry& registry, const QString& key) {
    constexpr size_t kept = 3;
    static std::mutex mutex;
    static std::list<std::pair<Picture, Image>> latestFirst;

    // Looked up first, so an unknown key throws before the list is touched.
    const Picture picture = registry.at(key);
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(latestFirst, picture, &std::pair<Picture, Image>::first);
    if (found != latestFirst.end())
        latestFirst.splice(latestFirst.begin(), latestFirst, found);
    else
        latestFirst.emplace_front(picture, picture.image());
    // Drops the picture unused for longest; the one just requested is in front.
    if (latestFirst.size() > kept)
        latestFirst.pop_back();
    return latestFirst.front().second;
}
