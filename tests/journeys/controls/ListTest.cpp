/*
 * Lists are tested in three parts: the arithmetic that shares a width among cells, a strip of
 * labelled cells that scrolls sideways, and a grid of tiles. The strip and the grid run on a real
 * page, where the handlers' notes tell a new selection from a mere click. Rows are handed over
 * through give(), so tests can replace them while the page stands.
 */
#include "ControlsPage.h"
#include "assets/AssetRegistry.h"
#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "controls/InterfaceFont.h"
#include "controls/SkinRules.h"
#include "controls/lists/ThumbLabelEntry.h"

#include <QQmlEngine>
#include <QQuickWindow>

using namespace testing;

namespace {

TEST(SharedCellWidths, ALongLabelTakesWhatItNeedsAndTheOthersShareTheRest) {
    struct Case {
        QList<int> needs;
        int width;
        QList<int> widths;
    };
    // In the third case an even share is 100, so 130 is set aside first. The remaining 170 would
    // give 85 each, too little for 100, which is set aside as well and leaves 70. In the fourth
    // the needs are kept although they exceed the width.
    const Case cases[] = {
        {{60, 70, 80}, 300, {100, 100, 100}},
        {{60, 150, 70}, 300, {75, 150, 75}},
        // Taking one wide cell out can leave too little for the next.
        {{60, 130, 100}, 300, {70, 130, 100}},
        {{200, 200}, 300, {200, 200}},
        {{}, 300, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SkinRules::sharedWidths(each.needs, each.width), each.widths) << testing::PrintToString(each.needs);
}

// A strip of forty cells whose selection is bound to a property of the page, so that tests can
// select from code.
class Strip : public ControlsPage {
protected:
    void SetUp() override {
        give("rows", rows());
        show(R"(property int chosen: -1
                ThumbLabelList { id: strip; y: 900; rows: given.rows; selectedIndex: chosen
                    onChange: index => note("change " + index); onItemClick: index => note("click " + index) })");
    }

    static QList<ThumbLabelEntry> rows() {
        // Only the first row takes its label from a language key. The rest have fixed names, and
        // "Row n" stands at index n because the size is read before appending.
        QList<ThumbLabelEntry> rows{{.src = "cropIcon", .lang = "opacity"}};
        while (rows.size() < 40)
            rows.append({.src = "hueIcon", .name = QString("Row %1").arg(rows.size())});
        return rows;
    }
};

TEST_F(Strip, TellsTapsFromScrollsAndFromSelectionsSetInCode) {
    EXPECT_EQ(run("strip.selectedIndex"), -1);
    tap("Row 1");
    tap("Row 1");
    // The second tap is a click but no change, as the row was already selected.
    EXPECT_THAT(notes(), ElementsAre("change 1", "click 1", "click 1"));

    // The binding must still take effect after taps have moved the selection.
    run("chosen = 2");
    EXPECT_EQ(run("strip.selectedIndex"), 2);
    drag({600, 1000}, {100, 1000});
    EXPECT_FALSE(sees("Row 1"));
    EXPECT_THAT(notes(), IsEmpty());
}

TEST_F(Strip, ScrollGroupCentresACellAsFarAsTheEndsAllow) {
    // Cells are 181 wide. Row 20 is centred at (640 - 181) / 2 = 229.5; the last ends at the right
    // edge, 640 - 181 = 459, with row 38 one cell before it; row 1 stays at 181 because the strip
    // cannot scroll past its start.
    const std::pair<int, double> leftEdges[] = {{20, 229.5}, {39, 459}, {38, 278}, {1, 181}};
    for (const auto& [index, left] : leftEdges) {
        run(QString("strip.scrollGroup(%1)").arg(index));
        settle();
        EXPECT_NEAR(boundsOf(*find(QString("Row %1").arg(index))->parentItem()).x(), left, 1) << index;
    }
}

TEST_F(Strip, KeepsItsPlaceWhenGivenTheSameRowsAgain) {
    tap("Row 20");
    run("strip.rows = given.rows");
    settle();
    EXPECT_TRUE(sees("Row 20"));
}

TEST_F(Strip, RelabelsWhenTheLanguageChanges) {
    Texts::install("de_DE");
    // Makes the engine evaluate translated bindings again; fixed names must come through
    // unchanged.
    stage().engine().retranslate();
    EXPECT_TRUE(sees("Deckkraft"));
    EXPECT_TRUE(sees("Row 1"));
}

TEST_F(Strip, LabelsMadeEarlierTakeTheIdeographsOfANewLanguage) {
    Texts::install("ja_JP");
    Fonts::load();
    // The labels already exist, so the new font families have to be carried to them, while their
    // size stays as it was.
    refreshInterfaceFont(*stage().window().contentItem());
    const auto font = find("Row 1")->property("font").value<QFont>();
    EXPECT_EQ(font.families(), Fonts::regular().families());
    EXPECT_EQ(font.pixelSize(), 26);
}

class Tiles : public ControlsPage, public WithParamInterface<StageDriver::Pointer> {};
using TileGrid = ControlsPage;

TEST_P(Tiles, TheFirstTapChoosesAndTheSecondOpensTheSettings) {
    give("rows", IconsResource.keys());
    show(R"(MyTileList { id: grid; y: 700; rows: given.rows; isSettingsShow: true
                onItemClick: index => note("click " + index); onSettingsClick: index => note("settings " + index) })",
         {640, 1136}, GetParam());
    // With four columns of 160 and rows of 159 from y 700, this point is in the second column of
    // the second row, which is index 5.
    const QPointF sixth(240, 940);
    tapAtOnce(sixth);
    wait(80);
    tap(sixth);
    EXPECT_THAT(notes(), ElementsAre("click 5", "settings 5"));

    // A first tap on another tile only chooses it, even with another already chosen.
    tap(IconsResource.keys().at(60));
    EXPECT_THAT(notes(), ElementsAre("click 60"));

    give("rows", InterfaceGlyphs.keys());
    // New rows clear the choice, so the next tap counts as a first one again.
    EXPECT_EQ(run("grid.selectedIndex"), -1);
    run("grid.isSettingsShow = false");
    tapAtOnce(sixth);
    wait(80);
    tap(sixth);
    EXPECT_THAT(notes(), ElementsAre("click 5", "click 5"));
}

TEST_F(TileGrid, TilesAreSquaresInColumnsOfAQuarter) {
    const struct {
        QSize screen;
        double side, column;
    } cases[] = {{{640, 1136}, 159, 160}, {{1080, 1917}, 268, 270}};
    for (const auto& [screen, side, column] : cases) {
        give("rows", IconsResource.keys());
        show(R"(MyTileList { rows: given.rows })", screen);
        const QRectF first = boundsOf(IconsResource.keys().at(0));
        EXPECT_EQ(first.size(), QSizeF(side, side)) << screen.width();
        // Columns are a quarter of the screen, 160 or 270, and the side is slightly less, which
        // leaves a gap between columns. Index 4 begins the second row, exactly one side lower.
        EXPECT_EQ(boundsOf(IconsResource.keys().at(1)).left() - first.left(), column) << screen.width();
        EXPECT_EQ(boundsOf(IconsResource.keys().at(4)).top() - first.top(), side) << screen.width();
    }
}

// Runs the tile test once with each kind of pointer.
INSTANTIATE_TEST_SUITE_P(FingerAndMouse, Tiles, Values(StageDriver::Pointer::Finger, StageDriver::Pointer::Mouse));

} // namespace
