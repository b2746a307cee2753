/*
 * Blurs with repeated box passes, first along the rows and then down the columns of the result.
 * Each direction takes up to `stripLines` lines at a time into a strip, where pixel i of line n
 * stands at i * stripLines + n. One kernel therefore serves both directions.
 */
#include "raster/Blur.h"

#include "raster/Parallel.h"
#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

#include <cmath>

using kernels::BlurChannels;
using kernels::LineBlur;
using kernels::stripLines;

namespace {

constexpr int mostPasses = 15;

// A width of 1 or less, or no passes, gives 0 passes, which callers read as nothing to do.
// Otherwise both are capped: width 300 with `widest` 255 becomes 255, and 20 passes become 15.
LineBlur lineBlur(double width, const Blur& blur, BlurChannels channels = BlurChannels::Colours) {
    const bool acts = width > 1 && blur.passes > 0;
    return {acts ? std::min(width, std::max(blur.widest, 1.0)) : 1, acts ? std::min(blur.passes, mostPasses) : 0,
            channels, 0};
}

// Each pass spreads by half the box beyond its centre pixel, rounded up: width 6 gives 3, so three
// passes reach 9 pixels.
int reachOf(const LineBlur& blur) {
    return blur.passes * static_cast<int>(std::ceil((blur.width - 1) / 2));
}

// The memory belongs to the thread and is used again by its next group, so a strip holds good only
// until the next call.
QRgb* stripMemory(int length, int lines) {
    thread_local Scratch<QRgb> memory;
    QRgb* strip = memory.room(std::size_t{stripLines} * length);
    // The kernel is not told how many lines are in use, so a short group gets a cleared strip and
    // no stale pixels are blurred.
    if (lines < stripLines)
        std::fill_n(strip, stripLines * length, 0);
    return strip;
}

void blurRows(QRgb* rows, int count, int width, const LineBlur& blur) {
    QRgb* strip = stripMemory(width, count);
    kernels::transpose(rows, width, strip, stripLines, {width, count});
    kernels::blurStrip(strip, width, blur);
    kernels::transpose(strip, stripLines, rows, width, {count, width});
}

// `columns` points at the group's first column in the top row; `size` is that of the whole image,
// whose width is the step from row to row.
void blurColumns(QRgb* columns, int count, QSize size, const LineBlur& blur) {
    QRgb* strip = stripMemory(size.height(), count);
    const std::ptrdiff_t stride = size.width();
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(columns + y * stride, count, strip + y * stripLines);
    kernels::blurStrip(strip, size.height(), blur);
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(strip + y * stripLines, count, columns + y * stride);
}

Image blurChannels(const Layer& source, const Blur& blur, BlurChannels channels, Outside outside) {
    LineBlur across = lineBlur(blur.x, blur, channels);
    LineBlur down = lineBlur(blur.y, blur, channels);
    if (across.passes == 0 && down.passes == 0)
        return source;
    // With nothing beyond the border, the margin covers as many pixels as the blur can reach;
    // otherwise it stays 0.
    if (outside == Outside::Nothing) {
        across.margin = reachOf(across);
        down.margin = reachOf(down);
    }

    const int width = source.width();
    const auto kind = channels == BlurChannels::Colours ? Image::Kind::Opaque : Image::Kind::Transparent;
    Image image = Image::uninitialised(source.size(), kind);
    forEachGroup(image.size(), stripLines, [&](int top, int count) {
        // A reader may hold row memory that it changes, as the one from blended() does, so each
        // group takes its own.
        const Layer::Reader read = source.reader();
        for (int y = top; y < top + count; ++y)
            inBuffer(read(y, image.writableRow(y)), image.writableRow(y), width);
        if (across.passes > 0)
            blurRows(image.writableRow(top), count, width, across);
    });
    // Transposing the size makes the groups run over columns: an 800 x 600 image is split along
    // its 800 columns. This pass reads what the row pass has written, so it must follow it.
    if (down.passes > 0)
        forEachGroup(image.size().transposed(), stripLines,
                     [&](int left, int count) { blurColumns(image.writableRow(0) + left, count, image.size(), down); });
    return image;
}

} // namespace

Image boxBlur(const Layer& source, const Blur& blur) {
    const auto channels = source.isOpaque() ? BlurChannels::Colours : BlurChannels::ColoursAndAlpha;
    return blurChannels(source, blur, channels, Outside::EdgePixels);
}

Image blurAlpha(const Layer& source, const Blur& blur, Outside outside) {
    return blurChannels(source, blur, BlurChannels::Alpha, outside);
}

QSize blurReach(const Blur& blur) {
    return {reachOf(lineBlur(blur.x, blur)), reachOf(lineBlur(blur.y, blur))};
}
