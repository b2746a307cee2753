/*
 * Keeps the ids as one comma-separated text under a single key, read afresh for each change and
 * written back whole.
 */
#include "editor/tools/Favorites.h"

#include "platform/LocalStore.h"

namespace {

const QString kind = "effect";

} // namespace

QStringList Favorites::getFavorites() {
    if (m_store.value(kind).isArray())
        m_store.clear();
    // Without SkipEmptyParts an empty text would give one empty id.
    return m_store.value(kind).toString().split(',', Qt::SkipEmptyParts);
}

void Favorites::setFavorites(const QString& id) {
    m_store.set(kind, (getFavorites() << id).join(','));
}

void Favorites::removeFavorites(const QString& id) {
    QStringList ids = getFavorites();
    if (ids.isEmpty())
        return;
    ids.removeAll(id);
    ids.removeAll("null");
    m_store.set(kind, ids.join(','));
}
