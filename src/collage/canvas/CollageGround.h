#pragma once

#include "collage/canvas/PhotoGrid.h"
#include "controls/drawing/DrawnItem.h"

/// The collage's background on the screen, with a chequerboard for none. One lies under the photos. Another, the mat,
/// lies over them with a window for each, which rounds their corners without touching their pixels.
class CollageGround : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhotoGrid* grid MEMBER m_grid REQUIRED)
    Q_PROPERTY(bool isMat MEMBER m_isMat)

public:
    using DrawnItem::DrawnItem;

protected:
    void componentComplete() override;
    QImage draw(QSize pixels) const override;

private:
    QImage ground(QSize pixels) const;

    PhotoGrid* m_grid = nullptr;
    bool m_isMat = false;
    /// Kept while only the windows change.
    mutable QImage m_ground;
};
