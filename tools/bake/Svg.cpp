/*
 * Holds pictures as a box and a body of SVG text, and turns documents and painter paths into that
 * form and back into documents, images or parts of larger pictures. The body is cut out with
 * regular expressions and passed on as plain text. Trimming is the one step that looks at pixels:
 * the picture is drawn on a probe image, the covered part is measured, and only the box changes.
 */
#include "bake/Svg.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <stdexcept>

namespace {

// Narrows each row from both ends and unites what is left. A transparent row adds nothing, so a
// blank image gives an empty rectangle, which the caller must check. The cast needs 32 bits per
// pixel.
QRect drawnPart(const QImage& image) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width();
        while (left < right && qAlpha(row[left]) == 0)
            ++left;
        while (left < right && qAlpha(row[right - 1]) == 0)
            --right;
        if (left < right)
            drawn |= QRect(left, y, right - left, 1);
    }
    return drawn;
}

} // namespace

Svg Svg::parse(const QString& document) {
    static const QRegularExpression root("<svg([^>]*)>(.*)</svg>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression viewBox(R"re(viewBox="(\S+) (\S+) (\S+) ([^"]+)")re");
    // The leading white space keeps stroke-width from matching as width. These attributes go
    // because document() writes a frame of its own.
    static const QRegularExpression framing(R"(\s(xmlns(:\w+)?|viewBox|width|height|version)="[^"]*")");
    const auto parts = root.match(document);
    const auto box = viewBox.match(parts.captured(1));
    // Text without an svg element ends here too, since its captures are empty.
    if (!box.hasMatch())
        throw std::invalid_argument("the SVG has no view box");

    const auto number = [&](int index) { return box.captured(index).toDouble(); };
    const QString style = parts.captured(1).remove(framing).trimmed();
    return {{number(1), number(2), number(3), number(4)},
            style.isEmpty() ? parts.captured(2) : "<g " + style + ">" + parts.captured(2) + "</g>"};
}

Svg Svg::of(const QPainterPath& path, const QString& fill) {
    const QString rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
    return {path.boundingRect(), QString(R"(<path fill="%1" fill-rule="%2" d="%3"/>)").arg(fill, rule, pathData(path))};
}

QString Svg::document(double longerSide) const {
    const QSize size =
        (longerSide > 0 ? box.size().scaled(longerSide, longerSide, Qt::KeepAspectRatio) : box.size()).toSize();
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="%1" height="%2" viewBox="%3 %4 %5 %6">)")
               .arg(size.width())
               .arg(size.height())
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height()) +
           body + "</svg>";
}

QImage Svg::rendered(QSize size) const {
    QSvgRenderer renderer(document().toUtf8());
    if (!renderer.isValid())
        throw std::invalid_argument("the SVG is malformed");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The picture is stretched over the whole image whatever its proportions; trimmed() counts on
    // that when it scales each axis by itself.
    renderer.render(&painter, image.rect());
    return image;
}

Svg Svg::trimmed(double margin) const {
    constexpr int probe = 512;
    const QRect drawn = drawnPart(rendered({probe, probe}));
    if (drawn.isEmpty())
        throw std::invalid_argument("the picture is blank");
    // Pixels go back to box units, scaled first and then moved. In a box 200 wide that starts at
    // 0, probe columns 128 to 384 become 50 to 150. Whatever lay outside the old box is not seen.
    const QRectF tight = QTransform::fromTranslate(box.x(), box.y())
                             .scale(box.width() / probe, box.height() / probe)
                             .mapRect(QRectF(drawn));
    const double space = std::max(tight.width(), tight.height()) * margin / 100;
    return {tight.adjusted(-space, -space, space, space), body};
}

// The transforms apply from right to left: the box's centre goes to the origin, is scaled, then
// moves to the target's centre. A box of 50 by 25 in a target of 100 by 100 is scaled by 2.
QString Svg::placed(const QRectF& target) const {
    return QString(R"svg(<g transform="translate(%1 %2) scale(%3) translate(%4 %5)">)svg")
               .arg(target.center().x())
               .arg(target.center().y())
               .arg(std::min(target.width() / box.width(), target.height() / box.height()))
               .arg(-box.center().x())
               .arg(-box.center().y()) +
           body + "</g>";
}

QString pathData(const QPainterPath& path) {
    QString data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A curve is stored as one CurveTo element and two data elements, so a space joins those
        // two points to the C before them.
        data += element.isMoveTo() ? 'M' : element.isLineTo() ? 'L' : element.isCurveTo() ? 'C' : ' ';
        data += QString::number(element.x, 'g', 5) + ' ' + QString::number(element.y, 'g', 5);
        const bool endsSubpath = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        // Filling would close the subpath anyway, but a stroke needs the Z to get a join there
        // instead of two caps.
        if (element.isMoveTo())
            start = element;
        else if (endsSubpath && QPointF(element) == start)
            data += 'Z';
    }
    return data;
}

QPainterPath textOutline(const QString& text, const QString& fontFile) {
    constexpr double em = 1000; // large, so that no coordinate is rounded
    const QRawFont font(fontFile, em, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::invalid_argument("cannot read the font " + fontFile.toStdString());
    const auto glyphs = font.glyphIndexesForString(text);
    const auto advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath outline;
    // Where kerned glyphs overlap, the odd-even rule would cut a hole.
    outline.setFillRule(Qt::WindingFill);
    QPointF pen;
    for (int i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return QTransform::fromScale(100 / em, 100 / em).map(outline);
}
