#pragma once

#include "items/layer/FontVo.h"

#include <QImage>
#include <QPainterPath>

class QPainter;

/// A glyph that its font holds as a picture only, like a colour emoji.
struct GlyphPicture {
    QImage image;
    QRectF place;
};

/// Plain text as glyph outlines, laid out without hinting so that it is the same at every scale.
struct Lettering {
    QPainterPath outlines;
    std::vector<GlyphPicture> pictures;
    /// The lines with a little room around them. Swashes may reach beyond it.
    QSizeF size;

    /// `pixelSize` takes the place of the style's own size.
    static Lettering of(const QString& text, const FontVo& style, double pixelSize);

    QRectF ink() const;
    void paint(QPainter& painter, QRgb colour) const;
};

/// Whether one of the app's fonts can write the text. White space and common punctuation never count against it.
bool hasGlyphs(const QString& appFont, const QString& text);
