/*
 * Holds the rows of the effect list and fills in their thumbnails one after another. showOn
 * empties them and starts a chain: makeNextThumbnail makes the first one not yet in m_tried, tells
 * the view and schedules itself again until no row is left. putFirst may reorder the rows in the
 * middle of such a chain, because progress is kept by id.
 */
#include "editor/tools/EffectList.h"

namespace {

/// The null image when the effect fails.
Image thumbnailOf(const EffectEntry& row, const Image& source) {
    try {
        return CallEffects().doCall(source, row, {true, 1.0 * source.width(), 1.0 * source.height()});
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QVariant EffectList::data(const QModelIndex& index, int role) const {
    const EffectEntry& row = at(index.row());
    switch (role) {
    case Name: return row.name;
    case Bmp: return QVariant::fromValue(row.bmp);
    case IsFavorite: return row.isFavorite;
    default: return {};
    }
}

QHash<int, QByteArray> EffectList::roleNames() const {
    return {{Name, "name"}, {Bmp, "bmp"}, {IsFavorite, "isFavorite"}};
}

void EffectList::putFirst(const QStringList& favoriteIds) {
    std::vector<EffectEntry> rows = effectCatalogue();
    for (EffectEntry& row : rows) {
        // The result is used without a check for the end, so m_rows must hold each id of the
        // catalogue.
        row.bmp = std::ranges::find(m_rows, row.id, &EffectEntry::id)->bmp;
        row.isFavorite = favoriteIds.contains(row.id);
    }
    // As true is greater than false, favourites come first; the stable sort keeps the catalogue's
    // order within both groups.
    std::ranges::stable_sort(rows, std::greater(), &EffectEntry::isFavorite);

    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void EffectList::showOn(const Image& thumb) {
    if (thumb.sharesPixelsWith(m_source))
        return;
    m_source = thumb;
    m_tried.clear();

    beginResetModel();
    for (EffectEntry& row : m_rows)
        row.bmp = {};
    endResetModel();
    awaitNextThumbnail();
}

void EffectList::awaitNextThumbnail() {
    m_nextThumbnail.start(0, [this] { makeNextThumbnail(); });
}

void EffectList::makeNextThumbnail() {
    const auto row = std::ranges::find_if(m_rows, [this](const auto& each) { return !m_tried.contains(each.id); });
    if (row == m_rows.end())
        return;
    // Marked before the attempt, so that an effect that fails is not picked again for ever.
    m_tried.insert(row->id);
    row->bmp = thumbnailOf(*row, m_source);

    const QModelIndex cell = index(static_cast<int>(row - m_rows.begin()));
    emit dataChanged(cell, cell, {Bmp});
    awaitNextThumbnail();
}
