#include "ToolJourney.h"
#include "core/Settings.h"

#include <random>

namespace {

/// A frame on a photo of the size that a user has once it is brought in.
struct Framed {
    const char* frame;
    QSize photo;
    const char* resolution = nullptr;
};

/// Fine detail all over, a few display pixels across, like a painting: a softened preview shows in every part.
Image brushwork(QSize size) {
    constexpr int cells = 700;
    std::mt19937 random(7);
    const int columns = cells + 2;
    const int rows = cells * size.height() / size.width() + 2;
    std::vector<QRgb> colours(static_cast<size_t>(columns * rows));
    for (QRgb& colour : colours)
        colour = random();
    const double cell = static_cast<double>(size.width()) / cells;
    Image image = Image::uninitialised(size, Image::Kind::Opaque);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = image.writableRow(y);
        const double fy = y / cell;
        const int row = static_cast<int>(fy);
        const double wy = fy - row;
        for (int x = 0; x < size.width(); ++x) {
            const double fx = x / cell;
            const int column = static_cast<int>(fx);
            const double wx = fx - column;
            const auto at = [&](int dx, int dy) {
                return colours[static_cast<size_t>((row + dy) * columns + column + dx)];
            };
            const auto mix = [&](int (*channel)(QRgb)) {
                const double top = channel(at(0, 0)) * (1 - wx) + channel(at(1, 0)) * wx;
                const double bottom = channel(at(0, 1)) * (1 - wx) + channel(at(1, 1)) * wx;
                return static_cast<int>(top * (1 - wy) + bottom * wy);
            };
            line[x] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return image;
}

/// The middle of the picture on screen, where every frame shows the photo.
QImage middleOf(const QImage& screen, const QRectF& picture) {
    return screen.copy(QRectF(picture.x() + picture.width() * 0.3, picture.y() + picture.height() * 0.3,
                              picture.width() * 0.4, picture.height() * 0.3)
                           .toRect());
}

double grey(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3.0;
}

/// The mean step between neighbouring pixels, across and down.
double sharpness(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            sum += std::abs(grey(image.pixel(x + 1, y)) - grey(image.pixel(x, y))) +
                   std::abs(grey(image.pixel(x, y + 1)) - grey(image.pixel(x, y)));
            count += 2;
        }
    }
    return sum / count;
}

double meanDifference(const QImage& first, const QImage& second) {
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(grey(first.pixel(x, y)) - grey(second.pixel(x, y)));
    return sum / (first.width() * first.height());
}

class FramePreview : public ToolJourney, public testing::WithParamInterface<Framed> {};

// The canvas shows a frame's preview as it shows the applied step: the same picture at the same size and place, as
// sharp, and Apply moves nothing in it. A picture moved by a fifth of a pixel differs from itself by about a fifth of
// its mean neighbour step.
TEST_P(FramePreview, IsThePictureThatApplyShows) {
    const Framed& framed = GetParam();
    if (framed.resolution) {
        start();
        settings().setDpiSharedObj(framed.resolution);
    }
    openPhoto(brushwork(framed.photo));
    ASSERT_EQ(history().readedBitmapData().size(), framed.photo);
    tap("Frames");
    tap(framed.frame);
    const QSize previewed = preview().size();
    const QRectF shown = picture();
    const QImage before = middleOf(screenshot(), shown);
    tap("Apply");
    ASSERT_EQ(history().historyList().size(), 2U);
    const QImage after = middleOf(screenshot(), picture());

    EXPECT_EQ(previewed, history().displayedBitmapData().size());
    EXPECT_EQ(picture(), shown);
    EXPECT_EQ(picture().size(), QSizeF(previewed));
    EXPECT_GT(sharpness(before), 0.96 * sharpness(after));
    EXPECT_LT(meanDifference(before, after), 0.2 * sharpness(after))
        << "sharpness " << sharpness(before) << " before and " << sharpness(after) << " after";
}

const Framed framings[] = {
    {"Fit to Square", {2559, 1919}},
    {"Fit to Square", {1440, 2560}},
    {"Basic Black", {1920, 2560}},
    {"Basic Black", {1440, 2560}},
    {"Rounded", {1920, 2560}},
    {"Drop Shadow", {2559, 1919}},
    {"Postage", {1440, 2560}},
    {"Halftone", {1920, 2560}},
    {"Instant 1", {2559, 1919}},
    {"Instant 2", {1920, 2560}},
    {"Instant 7", {1440, 2560}},
    {"Classic 1", {2559, 1919}},
    {"Fit to Square", {4031, 3023}, "12MP"},
    {"Basic Black", {3024, 4032}, "12MP"},
};

INSTANTIATE_TEST_SUITE_P(, FramePreview, testing::ValuesIn(framings), [](const auto& each) {
    QString name = QString(each.param.frame).remove(' ') +
                   QString("On%1x%2").arg(each.param.photo.width()).arg(each.param.photo.height());
    return name.toStdString();
});

} // namespace
