/*
 * A slider is dragged, tapped and set from code while its handlers note each moved value and the
 * end of each gesture. The tests compare the thumb's place on the track with those notes, with
 * live reports and without.
 */
#include "ControlsPage.h"

#include <algorithm>

using namespace testing;

namespace {

class Slider : public ControlsPage {
protected:
    // The settings land inside the slider's braces, which are closed after them. The surrounding
    // item clips, so anything seen outside it was drawn elsewhere.
    void showSlider(const QString& settings = {}, Pointer pointer = Pointer::Finger) {
        show(R"(Item { x: 40; y: 500; width: 560; height: 78; clip: true
                    MyIconSlider { id: slider; sourceIcon: "blurIcon"
                        onMoved: note(value); onChangeEnd: note("end"); )" +
                 settings + "}}",
             {640, 1136}, pointer);
    }

    QPointF thumb() const { return boundsOf("thumb").center(); }
    // Runs from -30 at the lowest value to 400 at the highest, a travel of 430.
    double thumbEdge() const { return boundsOf("thumb").x() - boundsOf("track").x(); }
};

TEST_F(Slider, FollowsTheFingerFromEndToEndWithoutJumpingBack) {
    showSlider();
    EXPECT_EQ(thumbEdge(), -30);
    press(thumb());
    // Half of the travel of 430, hence the value 50.
    moveTo(thumb() + QPointF(215, 0), 800);
    EXPECT_EQ(run("slider.value"), 50);
    EXPECT_EQ(colourAt(thumb() - QPointF(40, 0)), QColor(0x5D89BA));
    EXPECT_NE(colourAt(thumb() + QPointF(40, 0)), QColor(0x5D89BA));
    moveTo({639, 700}, 800);
    release();
    EXPECT_EQ(thumbEdge(), 400);

    const std::vector<std::string> heard = notes();
    ASSERT_GT(heard.size(), 50U);
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("100", "end"));
    // The closing "end" is left out, as it is no number. Equal neighbours are allowed, steps back
    // are not.
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end() - 1, [](auto& a, auto& b) { return stoi(a) < stoi(b); }));

    // The part of the thumb that hangs past the track takes a grip too.
    drag(thumb() + QPointF(30, 0), {0, 540});
    EXPECT_EQ(thumbEdge(), -30);
}

TEST_F(Slider, WithoutLiveDraggingShowsTheValueAtOnceButSendsItOnRelease) {
    showSlider("liveDragging: false; value: 50", Pointer::Mouse);
    press(thumb() + QPointF(20, 0));
    // Gripped 20 off its centre, the thumb must not jump. It moves by 43, a tenth of its travel,
    // so 50 becomes 60.
    moveTo(thumb() + QPointF(20 + 43, 0));
    EXPECT_THAT(notes(), IsEmpty());
    EXPECT_TRUE(sees("60"));
    const QRectF tip = boundsOf("valueTip");
    EXPECT_EQ(tip.bottom(), 500);
    EXPECT_NEAR(tip.center().x(), thumb().x(), 1);
    EXPECT_NE(colourAt(tip.topLeft() + QPointF(10, 20)), Qt::white) << "the tip is not clipped with the slider";

    release();
    EXPECT_THAT(notes(), ElementsAre("60", "end"));
    EXPECT_FALSE(sees("valueTip"));
}

TEST_F(Slider, ATapOnANarrowedTrackSnapsToTheStep) {
    showSlider("width: 390; from: -0.7; to: 0.7; stepSize: 0.1; value: 0.5");
    EXPECT_EQ(boundsOf("track").right(), 40 + 390);
    // Slightly right of the middle, the nearest step is 0, and it must be noted as a plain 0
    // without a rounding remainder.
    tap(boundsOf("track").center() + QPointF(4, 0));
    EXPECT_THAT(notes(), ElementsAre("0", "end"));
}

TEST_F(Slider, IsSilentWhenSetFromCodeOrDisabled) {
    showSlider();
    // 150 is set before the range is widened to hold it, and must survive that order.
    run("slider.value = 150; slider.to = 300; slider.enabled = false");
    drag(thumb(), {600, 540});
    EXPECT_EQ(run("slider.value"), 150);
    // A range without length still has to give the thumb a definite place.
    run("slider.to = 0");
    EXPECT_EQ(thumbEdge(), 0);
    EXPECT_THAT(notes(), IsEmpty());
}

} // namespace
