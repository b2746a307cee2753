/*
 * Walks to tools that open with a help in front of them and checks that its texts lie clear of one
 * another, that a tap or the back key closes it without changing the preview, and that it stays
 * away after a restart. The parameterised tests share walkThere(), which closes the helps met on
 * the way but leaves the last one open. They set showsHelp before walking.
 */
#include "ToolJourney.h"

#include <QRegion>

namespace {

struct Help {
    const char* name;
    /// Keys of texts, or the names themselves where they are not translated.
    std::vector<const char*> taps;
    // Serves both as the key of the title's text and, untranslated, as the screenshot's name.
    const char* title;
    std::vector<const char*> labels;
};

class ToolHelp : public ToolJourney, public testing::WithParamInterface<Help> {
protected:
    void dismissHelp() {
        if (sees("gestureHelp"))
            tap("gestureHelp");
    }

    void walkThere() {
        openPhoto(quarters({620, 465}));
        for (const char* key : GetParam().taps) {
            // Closing comes before a tap and not after it, so the help raised by the last tap is
            // still open when the walk ends.
            dismissHelp();
            // For an id without a translation qtTrId() returns the id itself, so names such as
            // "Instant 2" pass through unchanged.
            tap(qtTrId(key));
        }
    }
};

TEST_P(ToolHelp, ShowsOnceWithEveryLabelInTheClear) {
    const Help& help = GetParam();
    showsHelp = true;
    walkThere();
    keepScreenshot(help.title);

    ASSERT_TRUE(sees(qtTrId(help.title)));
    // Grows by each label once it is checked, so a label is tested against the title and all
    // labels before it.
    QRegion taken(boundsOf(qtTrId(help.title)).toRect());
    for (const char* key : help.labels) {
        ASSERT_TRUE(sees(qtTrId(key))) << key;
        const QRect label = boundsOf(qtTrId(key)).toRect();
        EXPECT_TRUE(screenshot().rect().contains(label) && !taken.intersects(label)) << key;
        taken += label;
    }
    const Image before = preview();
    // The tap lands on the picture, where a paint tool would leave a mark if the help let it
    // through; the equal preview rules that out.
    tap(inPicture(0.5, 0.5));
    EXPECT_FALSE(sees("gestureHelp"));
    EXPECT_EQ(preview(), before);

    // The help has to be remembered as seen across the restart, since showsHelp is not changed in
    // between.
    restart();
    walkThere();
    EXPECT_FALSE(sees("gestureHelp"));
}

// The help lies in front of the tool, so the back key closes the help alone, and the next press is the tool's.
TEST_P(ToolHelp, TheBackKeyClosesItAndLeavesTheToolAsItWas) {
    showsHelp = true;
    walkThere();
    ASSERT_TRUE(sees(qtTrId(GetParam().title)));
    const Image before = preview();
    back();
    EXPECT_FALSE(sees("gestureHelp"));
    EXPECT_EQ(preview(), before);
    EXPECT_TRUE(canTouch("Apply"));
    // Taken after the help has closed, so the second press must change the tool's own screen to
    // pass.
    const QImage tool = screenshot();
    back();
    EXPECT_NE(screenshot(), tool) << "the next press steps back in the tool";
}

// Measures the help's drawing against the panel behind it: the arrow has to start at the big
// star's lower edge and end at the top of the chosen effect's small star, each within 20 pixels.
// Sideways, the small star's centre must lie within the arrow's width, give or take 2 pixels.
TEST_F(ToolJourney, TheEffectsHelpsBigStarPointsAtTheChosenEffectsStar) {
    showsHelp = true;
    openPhoto(quarters({620, 465}));
    tap("gestureHelp");
    tap(qtTrId("effects"));
    tap("Instant 2");
    ASSERT_TRUE(sees(qtTrId("help_effects_title")));

    const QRectF big = boundsOf("favoriteicon");
    const QRectF arrow = boundsOf("favoriteArrow");
    const QPointF small = boundsOf("chosenFavorite").center();
    EXPECT_NEAR(arrow.top(), big.bottom(), 20);
    EXPECT_NEAR(arrow.bottom(), boundsOf("chosenFavorite").top(), 20);
    EXPECT_TRUE(arrow.left() - 2 <= small.x() && small.x() <= arrow.right() + 2) << small.x();
    EXPECT_GE(boundsOf(qtTrId("help_favorite")).top(), big.bottom()) << "the label stands under the big star";
}

// The Paint walk goes through the effects help first, which walkThere() closes before it taps on
// to paint mode.
const Help helps[] = {
    {"Effects", {"effects", "Instant 2"}, "help_effects_title", {"help_effects", "help_favorite", "help_history"}},
    {"Paint",
     {"effects", "Instant 2", "chosenEffect", "paint_mode"},
     "help_paint_title",
     {"help_paint", "help_effect_switch", "help_eraser", "help_brush_size"}},
    {"TouchUp", {"touchup", "lipstick"}, "help_touchup_title", {"help_touchup", "help_eraser", "help_brush_size"}},
    {"FlashSpot",
     {"touchup", "flashspot"},
     "help_flashspot_title",
     {"help_flashspot", "help_eraser", "help_brush_size"}},
};

INSTANTIATE_TEST_SUITE_P(, ToolHelp, testing::ValuesIn(helps), [](const auto& each) { return each.param.name; });

} // namespace
