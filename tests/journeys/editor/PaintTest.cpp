#include "EditorJourney.h"

namespace {

constexpr QRgb red = 0xFFFF0000;
constexpr QSize photoSize{1280, 960};

struct Brush {
    const char* name;
    /// Keys of texts, or names where they are not translated, that lead to painting.
    std::vector<const char*> taps;
    /// Paints the whole row first, and then erases.
    bool erases = false;
};

void PrintTo(const Brush& brush, std::ostream* out) {
    *out << brush.name;
}

/// A brush, and the steps in screen pixels that the finger moves by.
using Case = std::tuple<Brush, int>;

class Paint : public EditorJourney, public testing::WithParamInterface<Case> {
protected:
    const Brush& brush() const { return std::get<0>(GetParam()); }

    void stroke(double from, double to, double y) {
        const int step = std::get<1>(GetParam());
        press({from, y});
        for (double x = from + step; x < to; x += step)
            moveTo({x, y}, 16);
        moveTo({to, y}, 16);
        wait(200);
        release();
        settle();
    }

    double onPhoto(double x) const { return (x - picture().x()) * photoSize.width() / picture().width(); }
};

// With the mouse a stroke moves 11 pixels before it is taken for one, and a finger further.
TEST_P(Paint, AStrokeLandsFromUnderThePressToUnderTheRelease) {
    openPhoto(flat(photoSize, red));
    for (const char* key : brush().taps)
        tap(qtTrId(key));
    const double y = inPicture(0.5, 0.5).y();
    if (brush().erases) {
        stroke(inPicture(0, 0).x(), inPicture(1, 0).x(), y);
        tap(brush().taps.front() == std::string("effects") ? "effectPaintEraseSwitch" : "touchPaintEraseSwitch");
    }
    const double from = inPicture(0.3, 0).x();
    const double to = inPicture(0.55, 0).x();
    stroke(from, to, y);
    tap("Apply");
    back();
    const Image saved = saveToGallery();

    const int row = photoSize.height() / 2;
    const auto showsStroke = [&](int x) { return (colourDistance(saved.pixel(x, row), red) > 40) != brush().erases; };
    int first = photoSize.width() / 8;
    while (first < photoSize.width() && !showsStroke(first))
        ++first;
    int last = photoSize.width() * 7 / 8;
    while (last > 0 && !showsStroke(last))
        --last;
    ASSERT_LT(first, last);
    for (int x = first; x <= last; ++x)
        ASSERT_TRUE(showsStroke(x)) << x;
    // As far before the press as after the release: the brush's reach on either side.
    const double before = onPhoto(from) - first;
    const double after = last + 1 - onPhoto(to);
    EXPECT_GT(before, 10);
    EXPECT_NEAR(before, after, 3);
}

const Brush brushes[] = {
    {"Effect", {"effects", "B&W", "B&W", "Paint mode"}},
    {"TouchUp", {"touchup", "redeye"}},
    {"Eraser", {"effects", "B&W", "B&W", "Paint mode"}, true},
};

INSTANTIATE_TEST_SUITE_P(, Paint, testing::Combine(testing::ValuesIn(brushes), testing::Values(11, 44)),
                         [](const auto& each) {
                             return std::get<0>(each.param).name + std::to_string(std::get<1>(each.param));
                         });

} // namespace
