#include "bake/Generator.h"
#include "bake/Svg.h"
#include "catalogues/Templates.h"

#include <stdexcept>

namespace {

TemplateMatrix matrixOf(const QString& layout) {
    for (const auto& category : Templates::getTemplates())
        for (const TemplatePreset& preset : category.presets)
            if (preset.layout == layout)
                return preset.matrix;
    throw std::invalid_argument("there is no layout " + layout.toStdString());
}

/// The cells as rectangles, the whole layout centred in a picture of 256 units.
QString cells(const TemplateMatrix& matrix, double side, double inset, double radius) {
    const double scale = side / std::max(matrix.width, matrix.height);
    const QRectF whole(0, 0, matrix.width, matrix.height);
    QString elements;
    for (const TemplateMatrixItem& item : matrix.items) {
        const QRectF cell = (QRectF(item.x, item.y, item.width, item.height) & whole).translated(-whole.center());
        elements += QString(R"(<rect x="%1" y="%2" width="%3" height="%4" rx="%5"/>)")
                        .arg(128 + cell.x() * scale + inset)
                        .arg(128 + cell.y() * scale + inset)
                        .arg(cell.width() * scale - 2 * inset)
                        .arg(cell.height() * scale - 2 * inset)
                        .arg(radius);
    }
    return elements;
}

Artwork styled(const QString& style, const QString& elements) {
    return Artwork::svg(Svg{{0, 0, 256, 256}, "<g " + style + ">" + elements + "</g>"}.document());
}

/// `cells`: the layout that has the line's key, as solid cells with gaps between them.
const Generator thumbnail("cells", [](const Recipe& recipe) {
    return styled(R"(fill="currentColor")", cells(matrixOf(recipe.key), 256, 4, 6));
});

/// `dividers LAYOUT`: the layout in the strokes of the icons.
const Generator icon("dividers", [](const Recipe& recipe) {
    return styled(R"(fill="none" stroke="currentColor" stroke-width="16" stroke-linejoin="round")",
                  cells(matrixOf(recipe.argument(0)), 192, 0, 0));
});

} // namespace
