#include "assets/AssetRegistry.h"
#include "bake/Generator.h"
#include "imaging/blocks/ImageUtils.h"
#include "imaging/frames/FramesAction.h"

#include <algorithm>
#include <stdexcept>

namespace {

using ImageUtils::matrixResizeImage;

FrameEntry frameWithThumb(const QString& key) {
    const std::vector<FrameEntry> rows = frameCatalogue();
    const auto row = std::ranges::find(rows, key, &FrameEntry::thumb);
    if (row == rows.end())
        throw std::invalid_argument("no frame has this thumbnail");
    return *row;
}

/// The frame whose thumbnail the key is, drawn on the sample and centred in a transparent square.
Artwork framed(const Recipe& recipe) {
    constexpr QSize square(260, 260);
    FrameEntry row = frameWithThumb(recipe.key);
    row.amount = recipe.option("amount", row.startAmount());

    // A square sample fills the tile, but some frames only make sense on an oblong one.
    Image photo = Picture(recipe.options.value("sample")).image();
    if (row.method != FrameMethod::SquareFit && row.method != FrameMethod::PolaroidAcpect)
        photo = matrixResizeImage(photo, {}, {.mode = ImageUtils::Resize::SquareCrop});

    const Image small = matrixResizeImage(FramesAction::doCall(photo, row), square);
    const QSize margin = (square - small.size()) / 2;
    Image tile = Image::transparent(square);
    draw(tile, small, {.at = {margin.width(), margin.height()}});
    return Artwork::png(tile.toQImage());
}

Artwork smallTexture(const Recipe& recipe) {
    return Artwork::jpeg(EffectTextures.at(recipe.argument(0)).rendered({360, 270}));
}

const Generator framedSample("framed", framed);
const Generator smallVariant("small-texture", smallTexture);

} // namespace
