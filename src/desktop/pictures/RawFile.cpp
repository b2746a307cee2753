/*
 * Develops a raw file with LibRaw in its fixed order: open, set the options, unpack, process, then
 * copy the result into a QImage. Each LibRaw step that can fail goes through check, which turns
 * its code into an exception.
 */
#include "desktop/pictures/RawFile.h"

#include "photo/PhotoDecoder.h"

#include <libraw.h>
#include <memory>

namespace {

constexpr qint64 mostSensorPixels = 110'000'000;

void check(int result) {
    if (result != LIBRAW_SUCCESS)
        throw std::runtime_error(libraw_strerror(result));
}

} // namespace

QImage developRawFile(const QString& path, int neededSide) {
    // LibRaw reads from this buffer without copying it, so the bytes must live until unpacking is
    // done.
    QByteArray bytes = readPhotoBytes(path);
    const auto raw = std::make_unique<LibRaw>();
    check(raw->open_buffer(bytes.data(), bytes.size()));
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    // Checked before unpack allocates the sensor data. The product is taken in 64 bits, since two
    // 16-bit sides can exceed an int.
    if (qint64{sizes.raw_width} * sizes.raw_height > mostSensorPixels)
        throw TooLargePhoto("the picture is too large");

    libraw_output_params_t& options = raw->imgdata.params;
    options.use_camera_wb = 1;
    // With a longer side of 4000, a needed side of 1536 allows half size, as 2000 is enough; 2048
    // does not.
    options.half_size = neededSide > 0 && std::max(sizes.width, sizes.height) / 2 >= neededSide;
    // The sRGB curve, in place of the library's video curve.
    options.gamm[0] = 1 / 2.4;
    options.gamm[1] = 12.92;
    check(raw->unpack());
    check(raw->dcraw_process());

    int width = 0;
    int height = 0;
    int colours = 0;
    int bits = 0;
    raw->get_mem_image_format(&width, &height, &colours, &bits);
    if (colours != 1 && colours != 3)
        throw std::runtime_error("The raw file's colours are not understood");
    QImage photo(width, height, colours == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (photo.isNull())
        throw std::bad_alloc();
    // The stride is passed because QImage pads its rows: 5 RGB pixels take 15 bytes in a row of
    // 16. The final 0 asks for RGB order, not BGR.
    check(raw->copy_mem_image(photo.bits(), static_cast<int>(photo.bytesPerLine()), 0));
    return photo;
}
