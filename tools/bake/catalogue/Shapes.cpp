#include "bake/Generator.h"
#include "bake/PictureSet.h"
#include "bake/Svg.h"

#include <QLineF>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr double radius = 100;

/// The point at that distance from the centre, the angle in degrees clockwise from straight up.
QPointF around(double degrees, double distance = radius) {
    return QLineF::fromPolar(distance, 90 - degrees).p2();
}

/// The option `round` is the share, up to 0.5, that a corner's curve takes of each edge beside it.
Artwork outlineThrough(const QList<QPointF>& corners, const Recipe& recipe) {
    const double share = recipe.option("round", 0);
    QPainterPath path;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF before = QLineF(corners[i], corners[(i + corners.size() - 1) % corners.size()]).pointAt(share);
        const QPointF after = QLineF(corners[i], corners[(i + 1) % corners.size()]).pointAt(share);
        if (i == 0)
            path.moveTo(before);
        path.lineTo(before);
        path.quadTo(corners[i], after);
    }
    path.closeSubpath();
    return Artwork::svg(Svg::of(path).document());
}

/// `polygon SIDES [turn=DEGREES] [round=SHARE]`
const Generator polygon("polygon", [](const Recipe& recipe) {
    QList<QPointF> corners;
    for (int i = 0; i < recipe.number(0); ++i)
        corners << around(recipe.option("turn", 0) + 360 * i / recipe.number(0));
    return outlineThrough(corners, recipe);
});

/// `star POINTS INNER [round=SHARE]`: INNER is the radius of the notches, 1 being that of the points.
const Generator star("star", [](const Recipe& recipe) {
    QList<QPointF> corners;
    for (int i = 0; i < 2 * recipe.number(0); ++i)
        corners << around(180 * i / recipe.number(0), i % 2 ? radius * recipe.number(1) : radius);
    return outlineThrough(corners, recipe);
});

/// `rosette LOBES BULGE`: a disc edged with lobes, which are about half circles at a BULGE of 1.
const Generator rosette("rosette", [](const Recipe& recipe) {
    const double step = 360 / recipe.number(0);
    const double reach = QLineF(around(0), around(step)).length() * recipe.number(1) * 2 / 3;
    QPainterPath path(around(-step / 2));
    for (int i = 0; i < recipe.number(0); ++i) {
        const double from = (i - 0.5) * step;
        const double to = from + step;
        path.cubicTo(around(from, radius + reach), around(to, radius + reach), around(to));
    }
    return Artwork::svg(Svg::of(path).document());
});

/// `glyph TEXT font=FILE [frame=LETTERS]`: boxed around its outline, or from the top to the bottom of LETTERS as
/// well. Framed by their ascenders and descenders, small letters keep their size against each other and do not
/// grow to the height of a capital when the picture is fitted.
const Generator glyph("glyph", [](const Recipe& recipe) {
    const QString font = recipe.options["font"];
    Svg svg = Svg::of(textOutline(recipe.argument(0), font));
    if (recipe.options.contains("frame")) {
        const QRectF frame = textOutline(recipe.options["frame"], font).boundingRect();
        svg.box.setTop(std::min(svg.box.top(), frame.top()));
        svg.box.setBottom(std::max(svg.box.bottom(), frame.bottom()));
    }
    return Artwork::svg(svg.document());
});

/// `silhouette SET:NAME`: a colour picture in one solid colour. A thin stroke closes the cracks between its parts.
const Generator silhouette("silhouette", [](const Recipe& recipe) {
    static const QRegularExpression paint(R"(\s(fill|stroke|(fill-|stroke-)?opacity)="[^"]*")");
    Svg svg = pictureFromSet(recipe.argument(0));
    svg.body = QString(R"(<g fill="currentColor" stroke="currentColor" stroke-width="%1" stroke-linejoin="round">)")
                   .arg(svg.box.width() / 200) +
               svg.body.remove(paint) + "</g>";
    return Artwork::svg(svg.document());
});

} // namespace
