#pragma once

#include "Sheet.h"

/// A sheet that lies under the photo, and the window where its row of the frame catalogue puts that photo.
class Card : public Sheet {
public:
    /// The numbers of the row.
    struct Factors {
        double frameFactor;
        double factorX;
        double factorY;
        /// The window's width over its height.
        double aspRatio = 1;
    };

    Card(uint32_t seed, QRgb ground, QSize size, const Factors& row)
        : Sheet(seed, ground, size),
          m_window(QPointF(size.width() / row.factorX, size.height() / row.factorY),
                   QSizeF(size.width(), size.width() / row.aspRatio) / (1 + row.frameFactor / 100)) {}

    const QRectF& window() const { return m_window; }
    /// The distance from the window's outline, positive inside it.
    Field depthInWindow(float radius = 0) const { return depthIn(size(), m_window, radius); }

private:
    QRectF m_window;
};
