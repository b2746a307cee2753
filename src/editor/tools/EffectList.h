#pragma once

#include "imaging/effects/CallEffects.h"
#include "platform/Clock.h"

#include <QAbstractListModel>
#include <QSet>

/// The rows of the effect list, favourites first. Their thumbnails are made one to a turn of the event loop, so that
/// the list scrolls while they fill in.
class EffectList : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const EffectEntry& at(int position) const { return m_rows.at(position); }

    /// Both groups keep the catalogue's order, and every row its thumbnail.
    void putFirst(const QStringList& favoriteIds);
    /// Makes all thumbnails anew from a thumbnail of the photo, unless it is the one that they show already.
    void showOn(const Image& thumb);

private:
    enum Role { Name = Qt::UserRole, Bmp, IsFavorite };

    void awaitNextThumbnail();
    void makeNextThumbnail();

    std::vector<EffectEntry> m_rows = effectCatalogue();
    Image m_source;
    /// By id, since the rows may change places while the thumbnails are being made.
    QSet<QString> m_tried;
    Delay m_nextThumbnail;
};
