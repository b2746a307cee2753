#include "ToolJourney.h"
#include "raster/Resample.h"

namespace {

struct Change {
    const char* name;
    QStringList taps;
    std::optional<double> sliderValue = {};
    QSize photo = {2000, 1500};
    bool isBrushed = false;
    /// Not compared: a fine ornament differs all over when it is shifted by a part of a pixel.
    int rim = 0;
};

/// Large fields of colour on a ramp, so that a window or a border out of place shows.
Image rampedQuarters(QSize size) {
    Image image = quarters(size);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = image.writableRow(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(40 + qRed(row[x]) / 2, 40 + qGreen(row[x]) / 2, 255 * x / size.width());
    }
    return image;
}

/// The per cent of pixels in which two pictures plainly differ, once they have the same size.
double difference(const Image& first, const Image& other, int rim) {
    const Image second = stretched(other, first.size());
    int count = 0;
    for (int y = rim; y < first.height() - rim; ++y) {
        for (int x = rim; x < first.width() - rim; ++x)
            count += colourDistance(first.pixel(x, y), second.pixel(x, y)) > 12;
    }
    return 100.0 * count / (first.width() * first.height());
}

class AppliedAsPreviewed : public ToolJourney, public testing::WithParamInterface<Change> {};

TEST_P(AppliedAsPreviewed, AtDisplaySize) {
    const Change& change = GetParam();
    openPhoto(rampedQuarters(change.photo));
    const Image before = preview();
    for (const QString& name : change.taps)
        tap(name);
    if (change.sliderValue)
        slide("s1slider", *change.sliderValue);
    if (change.isBrushed)
        drag(inPicture(0.1, 0.4), inPicture(0.9, 0.7));
    const Image previewed = preview();
    tap("Apply");

    ASSERT_EQ(history().historyList().size(), 2U);
    const double changed = difference(previewed, before, change.rim);
    EXPECT_GT(changed, 1);
    EXPECT_LT(difference(previewed, step(), change.rim), std::min(2.0, changed / 4));
    EXPECT_NEAR(1.0 * step().width() / step().height(), 1.0 * previewed.width() / previewed.height(), 0.01);
    EXPECT_EQ(preview(), history().displayedBitmapData());
}

const Change changes[] = {
    {"Effect", {"Effects", "Sepia", "Sepia"}, 50},
    {"Slider", {"Edit", "Blur"}, 30},
    {"CachedSlider", {"Edit", "Fill Light"}, 100},
    {"Colour", {"Edit", "Color", "#9FF3FF"}},
    {"Turn", {"Edit", "Rotate", "Left", "Vertical"}},
    {.name = "TouchUp", .taps = {"Touch Up", "Eye Color"}, .isBrushed = true},
    {"BasicBlack", {"Frames", "Basic Black", "Basic Black"}, 120},
    {"Rounded", {"Frames", "Rounded", "Rounded"}, 100},
    {"DropShadow", {"Frames", "Drop Shadow", "Drop Shadow"}, 30},
    {"FrameColour", {"Frames", "Fit to Square", "Fit to Square", "#C53B2E"}},
    {"MovedInstant", {"Frames", "Instant 2", "Instant 2"}, 0.25},
    {.name = "MovedClassic",
     .taps = {"Frames", "Classic 1", "Classic 1"},
     .sliderValue = 180,
     .photo = {2000, 1000},
     .rim = 95},
    {"Shape", {"Overlays", "Stars", "olay_stars_1"}},
    {"Fill", {"Overlays", "Patterns", "pattern5_thmb"}},
};

INSTANTIATE_TEST_SUITE_P(, AppliedAsPreviewed, testing::ValuesIn(changes),
                         [](const auto& each) { return each.param.name; });

/// A change, and how many pixels its preview's sides are from those of its applied step's display copy.
struct Recut {
    std::vector<const char*> taps;
    int pixelsApart;
};

class AppliedWithinAPixel : public ToolJourney, public testing::WithParamInterface<Recut> {};

// The fit cuts the sides of a 5 MP portrait's display copy a hair short of 603 x 804. The instant card's preview is
// drawn as the applied card's display copy will be, and the pop art grid's preview is laid out at the fit's scale, as
// the applied grid is: each has its display copy's size, and the picture does not twitch as Apply is tapped.
TEST_P(AppliedWithinAPixel, StaysWhereItsPreviewWas) {
    openPhoto(rampedQuarters({1920, 2560}));
    for (const char* name : GetParam().taps)
        tap(name);
    const QSize previewed = preview().size();
    const QRectF shown = picture();
    tap("Apply");
    ASSERT_EQ(history().historyList().size(), 2U);
    const QSize applied = history().displayedBitmapData().size();
    EXPECT_EQ(std::abs(applied.width() - previewed.width()) + std::abs(applied.height() - previewed.height()),
              GetParam().pixelsApart);
    EXPECT_EQ(picture().topLeft(), shown.topLeft());
}

INSTANTIATE_TEST_SUITE_P(, AppliedWithinAPixel,
                         testing::Values(Recut{{"Frames", "Instant 2"}, 0}, Recut{{"Effects", "Pop Art 2"}, 0}),
                         [](const auto& each) { return each.index == 0 ? "Card" : "Grid"; });

} // namespace
