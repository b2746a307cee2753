/*
 * Buttons, switches, tabs and a text input are put on a small page and then pressed, tapped or
 * dragged as a user would. Their look is judged by the colour of single pixels in a screenshot,
 * and their signals by what the page's handlers note. As notes() empties the record, each
 * expectation covers only what happened since the one before it.
 */
#include "ControlsPage.h"

using namespace testing;

namespace {

using Buttons = ControlsPage;

TEST_F(Buttons, ShowTheirStateByColour) {
    // The plain text button is found by its objectName, the others by their text.
    show(R"(Row { MyButton { id: icon; text: "Icon"; sourceIcon: "starFilled" }
                  MyToggleButton { text: "Toggle"; sourceIcon: "starFilled" }
                  MyTextButton { objectName: "Text"; height: 90; backgroundColor: "black" }
                  Rectangle { width: 90; height: 90; color: "black"
                      MyButton { text: "White"; sourceIcon: "starFilled"; iconColor: "white" } } })");
    const auto colourOf = [&](const char* name) { return colourAt(boundsOf(name).center()); };
    const QColor ink(0x353D4F);
    const struct {
        const char* name;
        // The plain icon changes colour only while it is held, whereas the toggle changes on
        // release and keeps its new colour. An icon with a colour of its own never changes.
        QColor resting, held, after;
    } cases[] = {{"Icon", ink, 0x4672BB, ink},
                 {"Toggle", ink, ink, 0x5D88BA},
                 {"Text", Qt::black, 0x3F3F3F, Qt::black},
                 {"White", Qt::white, Qt::white, Qt::white}};
    for (const auto& [name, resting, held, after] : cases) {
        EXPECT_EQ(colourOf(name), resting) << name;
        press(boundsOf(name).center());
        EXPECT_EQ(colourOf(name), held) << name;
        release();
        EXPECT_EQ(colourOf(name), after) << name;
    }
}

TEST_F(Buttons, TheSwitchIsTappedOrDraggedAndSilentWhenSetFromCode) {
    show(R"(MyToggleSwitch { id: paint; x: 100; y: 100; text: "Paint"; onToggled: note(selected) })");
    EXPECT_EQ(boundsOf("Paint").size(), QSizeF(105, 62));
    // The switch covers x 100 to 205 and y 100 to 162, so both points lie on its middle line, one
    // near each end.
    const QPointF left(120, 131);
    const QPointF right(185, 131);
    tap("Paint");
    EXPECT_EQ(colourAt(left), QColor(0x5D89BA));
    // The drag ends at x 90, beyond the left end of the switch, and must still turn it off.
    drag(right, left - QPointF(30, 0));
    EXPECT_EQ(colourAt(right), Qt::white);
    EXPECT_THAT(notes(), ElementsAre("true", "false"));

    // The notes were emptied just above, so anything found now could only come from this
    // assignment.
    run("paint.selected = true");
    EXPECT_THAT(notes(), IsEmpty());
}

TEST_F(Buttons, AnOnSwitchShowsTheOnThumbOnlyWhileEnabled) {
    const QPointF thumbLeft(130, 131);
    const QPointF thumbRight(174, 131);
    // A disabled switch is drawn at half its alpha over the white page.
    const struct {
        bool selected, enabled;
        QPointF thumb;
        // The disabled fill is 0x949DAC halfway to white: its red part 148 becomes (148 + 255) /
        // 2, about 202, which is 0xCA. Selected or not, a disabled switch shows this same fill.
        QColor fill;
    } cases[] = {{true, true, thumbRight, Qt::white},
                 {true, false, thumbRight, 0xCACED6},
                 {false, false, thumbLeft, 0xCACED6},
                 {false, true, thumbLeft, 0x949DAC}};
    const auto name = [](bool value) { return value ? "true" : "false"; };
    for (const auto& [selected, enabled, thumb, fill] : cases) {
        show(
            QString("MyToggleSwitch { x: 100; y: 100; selected: %1; enabled: %2 }").arg(name(selected), name(enabled)));
        // The track's "on" colour reaches to the thumb's middle and must not show through it.
        for (const double across : {-10, 10})
            EXPECT_EQ(colourAt(thumb + QPointF(across, 0)), fill) << selected << enabled << across;
    }
}

TEST_F(Buttons, TheExpandTabStandsOnTheLowerEdgeOfItsButton) {
    show(R"(MyExpandButton { x: 100; y: 100; width: 200; height: 66; text: "Expand" })");
    // The tab is 100 wide in the middle; this column passes beside its arrow and its rounded corners.
    const auto pressedRows = [&] {
        std::vector<int> rows;
        // The scan starts ten rows above the button and ends ten rows below it, so a tab that
        // sticks out would be noticed.
        for (int y = 90; y < 176; ++y) {
            if (colourAt(QPointF(165, y)) != Qt::white)
                rows.push_back(y);
        }
        return rows;
    };
    // This point is outside the tab, which shows that a press anywhere on the button brings out
    // the tab's colour.
    press({110, 110});
    const std::vector<int> rows = pressedRows();
    // 44 rows starting at 122 end at 165, the last row inside a button that reaches from 100 to
    // 166.
    ASSERT_EQ(rows.size(), 44);
    EXPECT_EQ(rows.front(), 122);
    EXPECT_EQ(colourAt(QPointF(165, 150)), QColor(0xE5E5E5));
    release();
    EXPECT_THAT(pressedRows(), IsEmpty());
}

TEST_F(Buttons, AnUnselectedTabIsGreyAndDarkensWhilePressed) {
    show(R"(TwoTabBar { labels: ["Text", "Background"] })");
    const QRectF label = boundsOf("Background");
    // Smoothed letters blend into the page at their edges, so only their darkest pixel gives the
    // true text colour.
    const auto darkest = [&] {
        const QImage shot = screenshot().copy(label.toRect());
        QColor darkest = Qt::white;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = shot.pixelColor(x, y);
            }
        }
        return darkest;
    };
    EXPECT_EQ(darkest(), QColor(0x868B91));
    press(label.center());
    EXPECT_EQ(darkest(), QColor(0x5D697C));
    release();
}

TEST_F(Buttons, TabBarsAnnounceOnlyANewChoice) {
    show(R"(Column { TwoTabBar { labels: ["Text", "Background"]; onChange: index => note(index) }
                     LoginButtonBar { labels: ["Log in", "Register"]; onChange: index => note(index) } })");
    // Each bar starts on its first label, so tapping "Text" or "Log in" first says nothing.
    // "Background" notes 1 once, its repeat is silent, "Text" then notes 0, and "Register" notes
    // 1.
    for (const char* tab : {"Text", "Background", "Background", "Text", "Log in", "Register"})
        tap(tab);
    EXPECT_THAT(notes(), ElementsAre("1", "0", "1"));
}

TEST_F(Buttons, ATextInputTradesItsPromptForWhatIsTyped) {
    show(R"(MyTextInput { id: input; prompt: "Title"; width: 400; height: 80; onAccepted: note(text) })");
    const QImage prompted = screenshot();
    tap("Title");
    // A single space counts as typed text, so the prompt must not return.
    type(" \n");
    // Without focus, a cursor cannot be what sets the two screenshots apart.
    run("input.focus = false");
    EXPECT_THAT(notes(), ElementsAre(" "));
    EXPECT_NE(screenshot(), prompted);
}

} // namespace
