/*
 * Lays one layer on another, either as a new layer that works out a row when it is read, or
 * straight into the rows of an image. Both ways go through RowBlender, which clips the top to the
 * base once and then handles single rows. Masking and flattening are blends with fixed arguments.
 */
#include "raster/Blend.h"

#include "raster/Fill.h"
#include "raster/Parallel.h"
#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

namespace {

bool removesAlpha(Blend mode) {
    return mode == Blend::Erase || mode == Blend::Alpha;
}

/// Lays the rows of a top layer on the rows of a base.
class RowBlender {
public:
    // An opaque top in normal mode at full strength hides the base completely, so its pixels are
    // copied without the blending kernel.
    RowBlender(QRect base, Image::Kind baseKind, const Layer& top, const Laying& how)
        : m_readTop(top.reader()), m_top(top.rect().translated(how.at)),
          m_overlap(m_top & base), m_rule{how.mode, static_cast<float>(std::clamp(how.alpha, 0.0, 1.0)),
                                          baseKind == Image::Kind::Opaque},
          m_replaces(how.mode == Blend::Normal && how.alpha >= 1 && top.isOpaque()) {}

    const QRect& overlap() const { return m_overlap; }

    /// Writes only the columns of the overlap.
    void blend(int y, const QRgb* base, QRgb* to) {
        const int left = m_overlap.left();
        // Turns base coordinates into the top's own: with the top laid at (-30, 10), base row 12
        // reads top row 2, starting 30 pixels in.
        const QRgb* top = m_readTop(y - m_top.top(), m_topRow.room(m_top.width())) + (left - m_top.left());
        if (m_replaces)
            std::copy_n(top, m_overlap.width(), to + left);
        else
            kernels::blendRow(base + left, top, to + left, m_overlap.width(), m_rule);
    }

private:
    Layer::Reader m_readTop;
    QRect m_top;
    QRect m_overlap;
    kernels::BlendRule m_rule;
    bool m_replaces;
    Scratch<QRgb> m_topRow;
};

} // namespace

Layer blended(const Layer& base, const Layer& top, const Laying& how) {
    return {base.size(), removesAlpha(how.mode) ? Image::Kind::Transparent : base.kind(),
            [read = base.reader(), blender = RowBlender(base.rect(), base.kind(), top, how),
             width = base.width()](int y, QRgb* buffer) mutable -> const QRgb* {
                const QRgb* row = read(y, buffer);
                const QRect& overlap = blender.overlap();
                if (overlap.isEmpty() || y < overlap.top() || y > overlap.bottom())
                    return row;
                // The blender writes only the overlap's columns, so a narrower overlap needs the
                // rest of the base row in the buffer first. A full-width one overwrites it all and
                // can read the row where it lies.
                blender.blend(y, overlap.width() == width ? row : inBuffer(row, buffer, width), buffer);
                return buffer;
            }};
}

void draw(Image& target, const Layer& top, const Laying& how) {
    // Comes before the blender is built, since the blending rule takes in the target's kind.
    if (removesAlpha(how.mode))
        target = std::move(target).asTransparent();
    const RowBlender model(target.rect(), target.kind(), top, how);
    if (model.overlap().isEmpty())
        return;
    // The pointer is dropped: the call is made for its effect on the target, before several bands
    // ask for rows.
    target.writableRow(0);
    forEachBand(model.overlap().size(), [&](int first, int end) {
        // Each band blends with its own copy, because blend() writes to the row memory inside.
        // Bands count from the overlap's top: with the top at 40, rows 0 to 10 of a band are 40 to
        // 49.
        RowBlender blender = model;
        for (int y = model.overlap().top() + first; y < model.overlap().top() + end; ++y)
            blender.blend(y, target.row(y), target.writableRow(y));
    });
}

Layer masked(const Layer& source, const Layer& mask) {
    return blended(source, mask, {.mode = Blend::Alpha});
}

Layer flattened(const Layer& source, QRgb ground) {
    return source.isOpaque() ? source : blended(solid(source.size(), ground), source);
}
