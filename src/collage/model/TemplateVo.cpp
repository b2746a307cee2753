#include "collage/model/TemplateVo.h"

#include <QtMath>

namespace {

TemplateMatrix templateSizeControl(TemplateMatrix matrix) {
    constexpr double cap = TemplateVo::maxTemplateSize;
    if (matrix.width <= cap && matrix.height <= cap)
        return matrix;
    for (TemplateMatrixItem& item : matrix.items) {
        item = {item.x * cap / matrix.width, item.y * cap / matrix.height, item.width * cap / matrix.width,
                item.height * cap / matrix.height};
    }
    return {cap, cap, std::move(matrix.items)};
}

/// The widest sliver between two cells, or a cell and the edge, that is taken for one that the layout did not mean.
constexpr double sliver = 4;

struct Span {
    double start, end;
};

bool overlap(Span a, Span b) {
    return std::min(a.end, b.end) > std::max(a.start, b.start);
}

/// How far an edge moves to meet the nearest edge in front of it, or 0 when that is too far or already met.
/// `ahead` tells which way is in front.
double toNearest(double edge, const std::vector<double>& stops, int ahead) {
    double nearest = sliver + 1;
    for (const double stop : stops) {
        const double distance = (stop - edge) * ahead;
        if (distance >= 0)
            nearest = std::min(nearest, distance);
    }
    return nearest <= sliver ? nearest * ahead : 0;
}

// A few of the catalogue's cells end a unit or two short of a neighbour or the edge. Without spacing the background
// would show there as a thread, so each such edge moves on to meet the edge in front of it.
TemplateMatrix closeSlivers(TemplateMatrix matrix) {
    const std::vector<TemplateMatrixItem> items = matrix.items;
    for (TemplateMatrixItem& item : matrix.items) {
        const Span across{item.x, item.x + item.width};
        const Span down{item.y, item.y + item.height};
        std::vector<double> lefts{matrix.width}, rights{0}, tops{matrix.height}, bottoms{0};
        for (const TemplateMatrixItem& other : items) {
            if (overlap(down, {other.y, other.y + other.height})) {
                lefts.push_back(other.x);
                rights.push_back(other.x + other.width);
            }
            if (overlap(across, {other.x, other.x + other.width})) {
                tops.push_back(other.y);
                bottoms.push_back(other.y + other.height);
            }
        }
        const double left = toNearest(across.start, rights, -1);
        const double top = toNearest(down.start, bottoms, -1);
        item = {item.x + left, item.y + top, item.width - left + toNearest(across.end, lefts, 1),
                item.height - top + toNearest(down.end, tops, 1)};
    }
    return matrix;
}

} // namespace

TemplateVo::TemplateVo(const TemplatePreset& preset)
    : gap(preset.gap), itemRoundness(preset.itemRoundness), matrix(closeSlivers(templateSizeControl(preset.matrix))) {}

QSize TemplateVo::size() const {
    return {qCeil(matrix.width), qCeil(matrix.height)};
}

QRectF TemplateVo::cellRect(const TemplateMatrixItem& item) const {
    const double band = 2 * gap;
    const auto across = [&](double length) { return (matrix.width - band) * length / matrix.width; };
    const auto down = [&](double length) { return (matrix.height - band) * length / matrix.height; };
    const QSizeF size(across(item.width) - band, down(item.height) - band);
    return {QPointF(band + across(item.x), band + down(item.y)), size.isValid() ? size : QSizeF(0, 0)};
}
