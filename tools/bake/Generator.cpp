/*
 * Turns a recipe into artwork. The source leads to a file, a picture set or a registered
 * generator; an SVG then goes through colour, edge, trim and output size, in that order, while
 * other formats are returned as they are, whatever options they carry.
 */
#include "bake/Generator.h"

#include "bake/PictureSet.h"
#include "bake/Svg.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

std::map<QString, Generator::Function>& generators() {
    // Created on first use, so it exists for a `Generator` at namespace scope whichever source
    // file is initialised first.
    static std::map<QString, Generator::Function> table;
    return table;
}

Artwork fromSource(const Recipe& recipe) {
    if (isFile(recipe.source))
        return Artwork::file(recipe.source);
    // Asked after `isFile`, so a path with a colon in it still counts as a file.
    if (recipe.source.contains(':'))
        return Artwork::svg(pictureFromSet(recipe.source).document());
    const auto generator = generators().find(recipe.source);
    if (generator == generators().end())
        throw std::invalid_argument("there is no generator " + recipe.source.toStdString());
    return generator->second(recipe);
}

QColor colourNamed(const QString& name) {
    const QColor colour = QColor::fromString(name);
    if (!colour.isValid())
        throw std::invalid_argument(name.toStdString() + " is not a colour");
    return colour;
}

} // namespace

Generator::Generator(const QString& name, Function function) {
    generators().emplace(name, std::move(function));
}

Artwork bake(const Recipe& recipe) {
    Artwork artwork = fromSource(recipe);
    if (artwork.suffix != "svg")
        return artwork;

    Svg svg = Svg::parse(QString::fromUtf8(artwork.bytes));
    svg.body.replace("currentColor", recipe.options.value("color", "#000"));
    if (recipe.options.contains("edge")) {
        const QColor edge = colourNamed(recipe.options["edge"]);
        QList<QColor> details;
        for (const QString& name : recipe.options.value("details").split(',', Qt::SkipEmptyParts))
            details << colourNamed(name);
        // About as thick as the contours that the emoji set draws itself.
        constexpr double share = 0.025;
        // Measured on the trimmed drawing, so that blank margins do not thicken the edge: a
        // drawing of 200 by 100 gets 0.025 * 200 = 5.
        const QSizeF drawn = svg.trimmed().box.size();
        svg = svg.edged(edge, share * std::max(drawn.width(), drawn.height()), details);
    }
    // Trimmed after the edge is added, so that the contour counts as part of the drawing.
    if (recipe.options.contains("trim"))
        svg = svg.trimmed(recipe.option("trim", 0));
    // The longer side becomes `bitmap`: a box of 200 by 100 with `bitmap=64` gives 64 by 32
    // pixels. Zero or no option keeps the SVG.
    if (const int side = static_cast<int>(recipe.option("bitmap", 0)))
        return Artwork::png(svg.rendered(svg.box.size().scaled(side, side, Qt::KeepAspectRatio).toSize()));
    return Artwork::svg(svg.document(recipe.option("size", 0)));
}

bool isFile(const QString& word) {
    return word.contains('/') && word.contains('.');
}
