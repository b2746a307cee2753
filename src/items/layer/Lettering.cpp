/*
 * Turns plain text into glyph outlines, or into images where the font holds colour bitmaps, and
 * paints both. Lettering::of splits the text at line breaks and lays out each line by itself at
 * the layout size. It then stacks the aligned lines into one block, scaled to the pixel size asked
 * for. paint works under whatever transform the painter already has.
 */
#include "items/layer/Lettering.h"

#include "assets/Fonts.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace {

/// Fonts come in whole pixel sizes only, so the text is laid out this large and then scaled.
constexpr int layoutSize = 1000;
// Room at the left and right, then above and below, in layout units. At a pixel size of 50 it
// comes to 10 and 2.5.
constexpr QPointF padding(0.2 * layoutSize, 0.05 * layoutSize);
/// More pixels than a font holds of an emoji, and far fewer than the layout size gives it.
constexpr int pictureWidth = 400;

QFont faceOf(const FontVo& style) {
    QFont font = style.fontName.isEmpty() ? Fonts::regular() : Fonts::font(style.fontName);
    // A font in the app's own list ignores the style's bold and italic; any other font takes them.
    if (!Fonts::displayNames().contains(style.fontName)) {
        font.setBold(style.isBold);
        font.setItalic(style.isItalic);
    }
    font.setPixelSize(layoutSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void addRun(Lettering& line, const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    // Asking a font of colour bitmaps for an outline leaves it unable to draw.
    const bool hasPictures = !font.fontTable("CBLC").isEmpty();
    // The two lists run in parallel: entry i of both belongs to the same glyph.
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (!hasPictures)
            line.outlines.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
        else if (const QImage image = font.alphaMapForGlyph(glyphs[i]); !image.isNull())
            line.pictures.push_back({image.scaledToWidth(pictureWidth, Qt::SmoothTransformation),
                                     font.boundingRect(glyphs[i]).translated(positions[i])});
    }
}

Lettering lineOf(const QString& text, const QFont& font) {
    // The absolute alignment keeps a right-to-left line flush left too, so that the indent added
    // in Lettering::of is the only one.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(2 * layoutSize);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    // One line is enough, as wrapping is off and the caller has already split the text at its line
    // breaks.
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();

    Lettering line{.size = {laidOut.naturalTextWidth(), laidOut.height()}};
    for (const QGlyphRun& run : laidOut.glyphRuns())
        addRun(line, run);
    return line;
}

/// How much of a line's spare width goes before it.
double indentShare(Qt::AlignmentFlag align) {
    // Any alignment but right and centre counts as left.
    return align == Qt::AlignRight ? 1 : align == Qt::AlignHCenter ? 0.5 : 0;
}

} // namespace

Lettering Lettering::of(const QString& text, const FontVo& style, double pixelSize) {
    const QFont font = faceOf(style);
    std::vector<Lettering> lines;
    double width = 0;
    // An empty text still gives one empty paragraph, so the block has at least one line.
    for (const QString& paragraph : text.split('\n')) {
        lines.push_back(lineOf(paragraph, font));
        width = std::max(width, lines.back().size.width());
    }

    const double scale = pixelSize / layoutSize;
    Lettering block;
    // Where neighbouring glyphs overlap, the default odd-even rule would cut holes.
    block.outlines.setFillRule(Qt::WindingFill);
    double height = 0;
    for (const Lettering& line : lines) {
        const double indent = (width - line.size.width()) * indentShare(style.align);
        const auto toBlock = QTransform::fromScale(scale, scale).translate(padding.x() + indent, padding.y() + height);
        block.outlines.addPath(toBlock.map(line.outlines));
        for (const GlyphPicture& picture : line.pictures)
            block.pictures.push_back({picture.image, toBlock.mapRect(picture.place)});
        height += line.size.height();
    }
    block.size = QSizeF(width + 2 * padding.x(), height + 2 * padding.y()) * scale;
    return block;
}

QRectF Lettering::ink() const {
    // The control points' bounds are quicker to find than the exact ones, and may be larger but
    // not smaller.
    QRectF ink = outlines.controlPointRect();
    for (const GlyphPicture& picture : pictures)
        ink |= picture.place;
    return ink;
}

void Lettering::paint(QPainter& painter, QRgb colour) const {
    painter.fillPath(outlines, QColor(colour));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The determinant is the factor for areas, so its root is the factor for lengths, whatever the
    // rotation.
    const double pixelsPerUnit = std::sqrt(painter.transform().determinant());
    for (const GlyphPicture& picture : pictures) {
        // The painter alone would shrink it coarsely.
        const int width = std::clamp(qCeil(picture.place.width() * pixelsPerUnit), 1, picture.image.width());
        // A place 20 units wide at 3 pixels to the unit gets an image 60 wide. The image is not
        // enlarged here beyond its own width; the painter does the rest.
        painter.drawImage(picture.place, picture.image.scaledToWidth(width, Qt::SmoothTransformation));
    }
}

bool hasGlyphs(const QString& appFont, const QString& text) {
    constexpr std::u32string_view punctuation = U"!\"#$%&'()*+,-.:;<=>?@\\_`{|}~£¥§ß’₩€";
    const QRawFont font = QRawFont::fromFont(Fonts::font(appFont));
    // UTF-32 keeps a character such as an emoji in one piece, where UTF-16 would give two
    // surrogates to look up. An empty text passes.
    return std::ranges::all_of(text.toStdU32String(), [&](char32_t character) {
        return QChar::isSpace(character) || punctuation.find(character) != std::u32string_view::npos ||
               font.supportsCharacter(static_cast<uint>(character));
    });
}
