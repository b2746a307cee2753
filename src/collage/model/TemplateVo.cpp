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

} // namespace

TemplateVo::TemplateVo(const TemplatePreset& preset)
    : gap(preset.gap), itemRoundness(preset.itemRoundness), matrix(templateSizeControl(preset.matrix)) {}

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
