#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QImage;
class QPainterPath;

/// A vector picture: SVG elements and the box of their coordinates that it shows.
struct Svg {
    QRectF box;
    QString body;

    /// Needs a view box; the root's other attributes move to a group around the body.
    static Svg parse(const QString& document);
    /// The outline as a filled path, boxed tightly.
    static Svg of(const QPainterPath& path, const QString& fill = "currentColor");

    /// A whole document whose own size has that longer side; 0 keeps the size of the box.
    QString document(double longerSide = 0) const;
    QImage rendered(QSize size) const;
    /// Boxed around what it really draws, with a margin in per cent of the longer side.
    Svg trimmed(double margin = 0) const;
    /// With a contour of that colour and width round its whole outline, for a picture whose pale parts would fade into
    /// a light ground or dark parts into a dark one. Shapes painted only in the colours of `details` do not shape the
    /// contour, and none lies under a see-through part.
    Svg edged(const QColor& colour, double width, const QList<QColor>& details = {}) const;
    /// Elements that show the picture centred in the rectangle, as large as fits: a part of another picture.
    QString placed(const QRectF& target) const;
};

/// The `d` attribute of an SVG path.
QString pathData(const QPainterPath& path);

/// The outline of one line of text, 100 units to the em, from the origin of its baseline, in a font file below art/.
QPainterPath textOutline(const QString& text, const QString& fontFile);
