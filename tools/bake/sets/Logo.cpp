/*
 * Composes a logo from a mark read from a file and a name set as outlines, each fitted into a
 * fixed rectangle.
 */
#include "bake/Generator.h"
#include "bake/Svg.h"

#include <QPainterPath>

namespace {

/// `logo MARK beside|below font=FILE`: the mark with the product's name beside or below it.
const Generator logo("logo", [](const Recipe& recipe) {
    const Svg mark = Svg::parse(Artwork::file(recipe.argument(0)).bytes);
    Svg name = Svg::of(textOutline("Zolvani", recipe.options["font"]));
    name.body = R"(<g stroke="currentColor" stroke-width="2.5" stroke-linejoin="round">)" + name.body + "</g>";

    const bool beside = recipe.argument(1) == "beside";
    // Each pair shares a centre line: y = 50 when side by side, x = 140 when stacked.
    const QRectF markPlace = beside ? QRectF(0, 0, 100, 100) : QRectF(60, 0, 160, 160);
    const QRectF namePlace = beside ? QRectF(124, 20, 270, 60) : QRectF(20, 192, 240, 56);
    const Svg whole{(markPlace | namePlace).adjusted(-4, 0, 4, 0), mark.placed(markPlace) + name.placed(namePlace)};
    return Artwork::svg(whole.document());
});

} // namespace
