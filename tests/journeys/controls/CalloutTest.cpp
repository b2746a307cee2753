/*
 * Callouts, meaning panels that drop from a button, are opened here on a small page to check where
 * they appear, what closes them and what they report. The first tests use a plain menu button, the
 * swatch tests a colour list whose last entry opens a palette, and the final one an option strip
 * that adds opacity. Handlers write to the page's notes, and every call of notes() starts a new
 * record.
 */
#include "ControlsPage.h"
#include "controls/lists/ToolOptionEntry.h"
#include "core/ColorListEntry.h"

using namespace testing;

namespace {

using Callouts = ControlsPage;

// The bar clips to the size of its button, so the far larger content can show only if it is drawn
// outside the bar. The content has an id for scripts and an objectName for the lookups.
constexpr auto menuButton = R"(
    MyButton { text: "Other"; x: 270; y: 900; onClicked: note("other") }
    Item { id: bar; x: 270; y: 500; width: 90; height: 90; clip: true
        MyCalloutButton { id: menu; text: "Menu"; sourceIcon: "history"; onOpened: note("open"); onClosed: note("close")
            Rectangle { id: content; objectName: "content"; width: 300; height: 200; color: "red" } } })";

TEST_F(Callouts, StayOnScreenAndPointAtTheirButton) {
    show(menuButton);
    // On a black page the white arrow stands out.
    run("color = 'black'");
    // The first four places are the screen's corners, as 550 + 90 = 640 and 1046 + 90 = 1136. In
    // the middle there is room on both sides, and the callout opens above.
    const struct {
        QPoint button;
        bool above;
    } cases[] = {{{0, 0}, false}, {{550, 0}, false}, {{0, 1046}, true}, {{550, 1046}, true}, {{270, 500}, true}};
    for (const auto& [at, above] : cases) {
        SCOPED_TRACE(Message() << at.x() << ", " << at.y());
        run(QString("bar.x = %1; bar.y = %2").arg(at.x()).arg(at.y()));
        tap("Menu");
        const QRectF content = boundsOf("content");
        // This leaves a margin of 12 on all sides of the 640 by 1136 screen.
        EXPECT_TRUE(QRectF(12, 12, 616, 1112).contains(content));
        EXPECT_EQ(colourAt(content.center()), Qt::red);
        // The arrow is probed 10 beyond the button's edge, at its middle; 20 further right the
        // page must show again.
        const int arrowY = above ? at.y() - 10 : at.y() + 100;
        EXPECT_EQ(colourAt(QPoint(at.x() + 45, arrowY)), Qt::white);
        EXPECT_EQ(colourAt(QPoint(at.x() + 65, arrowY)), Qt::black);
        run("menu.closeDropDown()");
    }

    tap("Menu");
    // The bar still stands at x 270, so content that grows while open has to stay centred on 270 +
    // 45 = 315.
    run("content.width = 400");
    EXPECT_EQ(boundsOf("content").center().x(), 315);
}

TEST_F(Callouts, CloseWheneverTheUserTurnsElsewhere) {
    show(menuButton);
    tap("Menu");
    tap("content");
    EXPECT_THAT(notes(), ElementsAre("open"));
    tap("Menu");
    EXPECT_THAT(notes(), ElementsAre("close"));

    tap("Menu");
    // The tap that closes the callout also reaches the button it lands on.
    tap("Other");
    EXPECT_THAT(notes(), ElementsAre("open", "close", "other"));

    // Hiding the bar has to come last, since nothing shows it again.
    const std::function<void()> closers[] = {[&] { back(); }, [&] { emit stage().covered(); },
                                             [&] { run("bar.visible = false"); }};
    for (const auto& close : closers) {
        tap("Menu");
        close();
        EXPECT_THAT(notes(), ElementsAre("open", "close"));
        EXPECT_FALSE(sees("content"));
    }
}

// A colour list with one fixed swatch and one custom entry that opens the palette. The rows are
// given before the page is shown because its bindings read them on creation.
class Swatches : public ControlsPage {
protected:
    void SetUp() override {
        setCustomColor(Qt::white);
        show(R"(MyColorListMenu { id: menu; y: 900; rows: given.rows
                    onColorChosen: (index, color) => note(index + " " + color) })");
    }

    // Replaces the whole list, even while the palette is open.
    void setCustomColor(QColor color) {
        give("rows", QList<ColorListEntry>{{.color = 0xC53B2EU}, {.type = ColorListEntry::Callout, .color = color}});
    }

    QPointF onPalette(double x, double y) const { return boundsOf("palette").topLeft() + QPointF(x, y); }
};

TEST_F(Swatches, APaletteDragRecoloursAndClosesOnLifting) {
    tap("#C53B2E");
    tap("Custom color");
    EXPECT_THAT(notes(), ElementsAre("0 #c53b2e"));
    EXPECT_EQ(boundsOf("palette").size(), QSizeF(441, 169));

    press(onPalette(200, 2));
    wait(20);
    EXPECT_THAT(notes(), ElementsAre("1 #ffffff"));
    // New rows arrive while the finger is still down, and the drag has to carry on over the same
    // palette.
    setCustomColor(Qt::red);
    // The bottom is black, the left end at half height is mid grey, and just short of the right
    // end the hue has nearly come round to red again.
    const std::pair<QPointF, const char*> stops[] = {
        {{200, 166}, "1 #000000"}, {{20, 84}, "1 #808080"}, {{419.9, 84}, "1 #ff0002"}};
    for (const auto& [point, colour] : stops) {
        moveTo(onPalette(point.x(), point.y()));
        wait(20);
        // A drag may report other colours on its way, so only the presence of this one is checked.
        EXPECT_THAT(notes(), Contains(colour));
    }
    release();
    EXPECT_FALSE(sees("palette"));
    EXPECT_EQ(run("menu.selectedIndex"), 1);
}

TEST_F(Swatches, ADragTakesNoColourOutsideThePalette) {
    tap("Custom color");
    press(onPalette(200, 84));
    settle();
    // Drops the colour noted by the press itself.
    notes();
    // The points lie off to the right, left, top and bottom. 430 and 1 are within the palette's
    // width of 441 but beside its colours. The moves take no time, so as not to pass over colours
    // on the way.
    for (const QPointF point : {QPointF(430, 20), QPointF(1, 20), QPointF(200, -300), QPointF(200, 200)})
        moveTo(onPalette(point.x(), point.y()), 0);
    release();
    settle();
    EXPECT_THAT(notes(), IsEmpty());
    EXPECT_TRUE(sees("palette"));
}

TEST_F(Callouts, TheColourRowOfAnOptionStripReportsColourAndOpacity) {
    give("rows", QList<ToolOptionEntry>{{.type = ToolOptionEntry::ColorCallout, .src = "palette", .name = "Tint"}});
    show(R"(ToolOptionsList { y: 900; rows: given.rows; itemOpacity: 0.4
                onColorPicked: (color, original) => note(color + " " + original)
                onChangeOpacity: percent => note(percent) })");
    // A chosen colour closes the callout, so each further choice has to open it again.
    tap("Tint");
    tap(boundsOf("palette").topLeft() + QPointF(100, 2));
    tap("Tint");
    tap("Original colors");
    tap("Tint");
    tap("Current color");
    EXPECT_THAT(notes(), ElementsAre("#ffffff false", "#ffffff true", "#ffffff false"));

    tap("Tint");
    // The strip's opacity of 0.4 is a percentage on the slider.
    EXPECT_EQ(reach("opacitySlider").property("value"), 40);
    drag(boundsOf("thumb").center(), {0, 0});
    EXPECT_THAT(notes(), Contains("0"));
    // Unlike a colour, a new opacity leaves the callout open.
    EXPECT_TRUE(sees("palette"));
}

} // namespace
