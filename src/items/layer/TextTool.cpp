#include "items/layer/TextTool.h"

#include "assets/Fonts.h"
#include "raster/Blend.h"
#include "raster/Colour.h"
#include "raster/Painting.h"
#include "raster/Shadow.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr double largestSide = 4000;

/// The outline is a shadow without distance, so strong that it becomes a solid rim.
constexpr struct {
    double blur = 1.1;
    double strength = 12;
    int quality = 10;
} SFD;

/// Beyond this many widths of its blur, the outline rounds to nothing.
constexpr double outlineReach = 4.5;

} // namespace

TextTool::TextTool(const QString& text, const FontVo& style, double iconWidthFactor)
    : m_iconWidthFactor(iconWidthFactor) {
    letter(text, style);
}

void TextTool::setFontStyle(const QString& text, const FontVo& style) {
    if (text == m_text && fontFor(text, style) == m_selectedFont)
        return;
    letter(text, style);
    setPlacement(placement());
    emit lookChanged();
}

void TextTool::setWritten(bool isWritten) {
    if (std::exchange(m_isWritten, isWritten) != isWritten)
        emit lookChanged();
}

void TextTool::setFinish(const TextFinish& finish) {
    if (finish == m_finish)
        return;
    m_finish = finish;
    emit lookChanged();
}

double TextTool::allowedScale(const ItemPlacement& wanted) const {
    const QSizeF covered = wanted.matrix().mapRect(box()).size();
    const double side = covered.width() > largestSide ? covered.width() : covered.height();
    return wanted.scale * std::min(1.0, largestSide / side);
}

QRectF TextTool::ink() const {
    return box() | m_lettering.ink();
}

int TextTool::spread(const QTransform& toPixels) const {
    return m_finish.outline ? static_cast<int>(std::ceil(outlineReach * outlineBlur(toPixels))) : 0;
}

Image TextTool::draw(const QTransform& toPixels, QSize pixels) const {
    Layer letters = painted(pixels, [&](QPainter& painter) {
        painter.setTransform(toPixels);
        m_lettering.paint(painter, m_selectedFont.fontColor);
    });
    if (m_finish.outline) {
        const double blur = outlineBlur(toPixels);
        letters = outerShadow(
            letters, {.colour = *m_finish.outline, .blur = {blur, blur, SFD.quality}, .strength = SFD.strength});
    }
    if (m_selectedFont.bgTransparent)
        return faded(letters, m_finish.opacity);

    const Image background = painted(pixels, [&](QPainter& painter) {
        painter.setTransform(toPixels);
        painter.fillRect(box(), QColor(m_selectedFont.bgColor));
    });
    return blended(faded(background, m_finish.backgroundOpacity), letters, {.alpha = m_finish.opacity});
}

FontVo TextTool::fontFor(const QString& text, const FontVo& style) {
    FontVo font = style;
    if (Fonts::displayNames().contains(style.fontName) && !hasGlyphs(style.fontName, text))
        font.fontName.clear();
    return font;
}

void TextTool::letter(const QString& text, const FontVo& style) {
    m_text = text;
    m_selectedFont = fontFor(text, style);
    m_lettering = Lettering::of(text, m_selectedFont, style.fontSize * m_iconWidthFactor);
}

double TextTool::outlineBlur(const QTransform& toPixels) const {
    // The rim grows with an enlarged text but does not shrink with a reduced one. Nor does it follow a reduced view,
    // where a blur under one pixel would leave no rim at all.
    const double pixelsPerUnit = std::hypot(toPixels.m11(), toPixels.m12());
    return SFD.blur * std::max(1.0, pixelsPerUnit / std::min(1.0, placement().scale));
}
