#include "items/layer/Lettering.h"

#include "assets/Fonts.h"

#include <QRawFont>
#include <QTextLayout>

namespace {

/// Fonts come in whole pixel sizes only, so the text is laid out this large and then scaled.
constexpr int layoutSize = 1000;
constexpr QPointF padding(0.2 * layoutSize, 0.05 * layoutSize);

struct Line {
    QPainterPath outlines;
    QSizeF size;
};

QFont faceOf(const FontVo& style) {
    QFont font = style.fontName.isEmpty() ? Fonts::regular() : Fonts::font(style.fontName);
    if (!Fonts::displayNames().contains(style.fontName)) {
        font.setBold(style.isBold);
        font.setItalic(style.isItalic);
    }
    font.setPixelSize(layoutSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Line lineOf(const QString& text, const QFont& font) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(2 * layoutSize);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();

    Line line{{}, {laidOut.naturalTextWidth(), laidOut.height()}};
    for (const QGlyphRun& run : laidOut.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            line.outlines.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return line;
}

/// How much of a line's spare width goes before it.
double indentShare(Qt::AlignmentFlag align) {
    return align == Qt::AlignRight ? 1 : align == Qt::AlignHCenter ? 0.5 : 0;
}

} // namespace

Lettering Lettering::of(const QString& text, const FontVo& style, double pixelSize) {
    const QFont font = faceOf(style);
    std::vector<Line> lines;
    double width = 0;
    for (const QString& paragraph : text.split('\n')) {
        lines.push_back(lineOf(paragraph, font));
        width = std::max(width, lines.back().size.width());
    }

    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    double height = 0;
    for (const Line& line : lines) {
        const double indent = (width - line.size.width()) * indentShare(style.align);
        outlines.addPath(line.outlines.translated(padding + QPointF(indent, height)));
        height += line.size.height();
    }
    const double scale = pixelSize / layoutSize;
    return {QTransform::fromScale(scale, scale).map(outlines),
            QSizeF(width + 2 * padding.x(), height + 2 * padding.y()) * scale};
}

bool hasGlyphs(const QString& appFont, const QString& text) {
    constexpr std::u32string_view punctuation = U"!\"#$%&'()*+,-.:;<=>?@\\_`{|}~£¥§ß’₩€";
    const QRawFont font = QRawFont::fromFont(Fonts::font(appFont));
    return std::ranges::all_of(text.toStdU32String(), [&](char32_t character) {
        return QChar::isSpace(character) || punctuation.find(character) != std::u32string_view::npos ||
               font.supportsCharacter(static_cast<uint>(character));
    });
}
