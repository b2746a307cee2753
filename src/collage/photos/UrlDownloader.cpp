/*
 * Decodes on a worker and turns a std::exception into the null image, so that a failed read is
 * still reported.
 */
#include "collage/photos/UrlDownloader.h"

#include "photo/PhotoDecoder.h"
#include "platform/Worker.h"

void UrlDownloader::start(const QString& path) {
    const auto read = [path]() -> Image {
        try {
            return loadPhoto(path);
        } catch (const std::exception&) {
            return {};
        }
    };
    onWorker<Image>(*this, read, [this](const Image& bmp) { emit complated(bmp); });
}
