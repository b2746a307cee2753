/*
 * Moves pixels to new places without changing their values. A reorientation is reduced to an
 * optional transpose followed by up to two mirrors, and its result is computed at once as an
 * image. A window stays a layer, whose rows are cut from the source's reader when they are asked
 * for.
 */
#include "raster/Geometry.h"

#include "raster/Parallel.h"
#include "raster/Scratch.h"
#include "raster/kernels/Kernels.h"

namespace {

Image mirrored(const Image& source, bool vertically, bool horizontally) {
    return Layer(source.size(), source.kind(), [=](int y, QRgb* buffer) -> const QRgb* {
        const QRgb* row = source.row(vertically ? source.height() - 1 - y : y);
        if (!horizontally)
            return row;
        std::reverse_copy(row, row + source.width(), buffer);
        return buffer;
    });
}

/// The source's columns as rows, and then mirrored.
Image transposed(const Image& source, bool vertically, bool horizontally) {
    constexpr int rowsAtOnce = 64;
    Image result = Image::uninitialised(source.size().transposed(), source.kind());
    // Reading the source from its last row upwards puts that row in the leftmost column, which
    // mirrors the transpose horizontally.
    const QRgb* from = source.row(horizontally ? source.height() - 1 : 0);
    const int fromStride = horizontally ? -source.width() : source.width();
    const int toStride = vertically ? -result.width() : result.width();
    forEachGroup(result.size(), rowsAtOnce, [&](int first, int count) {
        // `result` has a single owner here, so no thread's call makes a copy of the pixels.
        QRgb* to = result.writableRow(vertically ? result.height() - 1 - first : first);
        kernels::transpose(from + first, fromStride, to, toStride, {count, source.height()});
    });
    return result;
}

} // namespace

Image reoriented(const Image& source, const Orientation& orientation) {
    // The second remainder brings negative turns into 0..3: -1 becomes 3.
    const int turns = (orientation.quarterTurns % 4 + 4) % 4;
    // One clockwise turn is a transpose mirrored horizontally, three are a transpose mirrored
    // vertically, and two are both mirrors alone. A requested flip on the same axis cancels such a
    // mirror.
    const bool vertically = orientation.flipVertical != (turns >= 2);
    const bool horizontally = orientation.flipHorizontal != (turns == 1 || turns == 2);
    if (turns % 2 == 1)
        return transposed(source, vertically, horizontally);
    return vertically || horizontally ? mirrored(source, vertically, horizontally) : source;
}

Layer window(const Layer& source, const QRect& area) {
    if (area == source.rect())
        return source;
    const QRect inside = area & source.rect();
    return {area.size(), inside == area ? source.kind() : Image::Kind::Transparent,
            [=, read = source.reader(), width = source.width(),
             sourceRow = Scratch<QRgb>()](int y, QRgb* buffer) mutable -> const QRgb* {
                const int sourceY = y + area.top();
                // The source row goes to scratch, since `buffer` has room for only `area.width()`
                // pixels.
                if (inside == area)
                    return read(sourceY, sourceRow.room(width)) + area.left();
                std::fill_n(buffer, area.width(), 0);
                // With a left edge of -2 and a width of 5, the row keeps two clear pixels and then
                // takes source pixels 0..2.
                if (!inside.isEmpty() && sourceY >= inside.top() && sourceY <= inside.bottom())
                    std::copy_n(read(sourceY, sourceRow.room(width)) + inside.left(), inside.width(),
                                buffer + (inside.left() - area.left()));
                return buffer;
            }};
}
