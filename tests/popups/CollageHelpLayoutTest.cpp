/*
 * Checks the layout of the collage help for every cell of every template, on a narrow and on a
 * wide phone. Each parameter names a screen width, a layout and a cell; the fixture rebuilds from
 * them where the collage would show that cell and its callout, and hands these rectangles to
 * CollageHelpParts::lay. The test then looks at the geometry alone: which parts may touch, which
 * must stay apart, and how near the finger comes to its cell.
 */
#include "popups/help/CollageHelpLayout.h"
#include "catalogues/Templates.h"
#include "core/PublicVarsList.h"

#include <gmock/gmock.h>

namespace {

/// The help over one cell of a layout, on a phone of this width.
struct Selected {
    int screenWidth;
    QString layout;
    int cell;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as Selected. Without it a failure would print the struct's raw bytes.
void PrintTo(const Selected& selected, std::ostream* out) {
    *out << selected.screenWidth << " wide, " << qPrintable(selected.layout) << " cell " << selected.cell;
}

// A preset with three cells gives six values, three for each width. The cell is an index into the
// matrix's items, which given() uses again.
std::vector<Selected> everyLayoutsCells() {
    std::vector<Selected> all;
    for (const int width : {640, 1080}) {
        for (const auto& category : Templates::getTemplates()) {
            for (const TemplatePreset& preset : category.presets) {
                for (int cell = 0; cell < static_cast<int>(preset.matrix.items.size()); ++cell)
                    all.push_back({width, preset.layout, cell});
            }
        }
    }
    return all;
}

const TemplatePreset& presetNamed(const QString& layout) {
    // The catalogue is static because the function returns a reference into it, which has to
    // outlive the call.
    static const Catalogue<TemplatePreset> catalogue = Templates::getTemplates();
    for (const auto& category : catalogue) {
        for (const TemplatePreset& preset : category.presets) {
            if (preset.layout == layout)
                return preset;
        }
    }
    throw std::invalid_argument("no such layout");
}

class CollageHelp : public testing::TestWithParam<Selected> {
protected:
    // The height keeps the proportions of 640 x 1136, in whole pixels: a width of 1080 gives 1917.
    // The multiplication has to come first, since 1136 / 640 alone would be cut down to 1.
    CollageHelp() : metrics({GetParam().screenWidth, GetParam().screenWidth * 1136 / 640}, 326) {}

    /// As the collage shows it: the canvas fitted between its top bar and its panel, and the callout astride the cell's
    /// top edge, from its left corner on, with the editor's button first.
    CollageHelpParts::Given given() const {
        const TemplateMatrix& matrix = presetNamed(GetParam().layout).matrix;
        const QRectF bar(0, 0, metrics.applicationWidth, metrics.topMenuHeight);
        const QSizeF room(metrics.applicationWidth - 10, metrics.applicationHeight - bar.height() - metrics.h(232));
        // The smaller ratio lets the whole canvas fit. Room of 630 x 800 for a matrix of 600 x 600
        // gives 1.05, not 1.33.
        const double zoom = std::min(room.width() / matrix.width, room.height() / matrix.height);
        // Centred across the whole width, but in height only within the room between the bar and
        // the panel.
        const QPointF canvas((metrics.applicationWidth - matrix.width * zoom) / 2,
                             bar.bottom() + (room.height() - matrix.height * zoom) / 2);
        const TemplateMatrixItem& item = matrix.items.at(GetParam().cell);
        const QRectF cell(canvas + QPointF(item.x, item.y) * zoom, QSizeF(item.width, item.height) * zoom);
        const QSizeF calloutSize(metrics.w(296), metrics.v(96));
        // The callout starts at the cell's left edge unless it would leave the screen: at 296 wide
        // on a screen of 640, a cell at 500 moves it back to 344. Two thirds of its height stand
        // above the cell's top edge, 64 of 96, but it stops at the top of the screen, where it may
        // cover the bar.
        const QPointF calloutAt(std::min(cell.x(), metrics.applicationWidth - calloutSize.width()),
                                std::max(0.0, cell.y() - calloutSize.height() / 1.5));
        return {.screen = QSizeF(metrics.applicationWidth, metrics.applicationHeight),
                .bar = bar,
                .button = QRectF(calloutAt + QPointF(metrics.w(8), metrics.w(4)), QSizeF(metrics.w(70), metrics.w(82))),
                .callout = QRectF(calloutAt, calloutSize),
                .cell = cell,
                .label = QSizeF(metrics.w(226), metrics.w(62)),
                .finger = QSizeF(metrics.w(240), metrics.w(148) + metrics.h(14) + 4 * metrics.w(31)),
                .title = QSizeF(metrics.w(380), metrics.h(96))};
    }

    const PublicVarsList metrics;
};

TEST_P(CollageHelp, ItsPartsStayApartOnTheScreenWithTheFingerOverTheCell) {
    const CollageHelpParts::Given shown = given();
    const CollageHelpParts parts = CollageHelpParts::lay(shown, metrics);

    const std::vector<std::pair<const char*, QRectF>> apart{
        {"callout", shown.callout}, {"label", parts.label}, {"finger", parts.finger}, {"title", parts.title}};
    // Each part is compared only with those after it, so every pair is checked once.
    for (auto one = apart.begin(); one != apart.end(); ++one) {
        EXPECT_TRUE(QRectF({}, shown.screen).contains(one->second)) << one->first;
        for (auto other = one + 1; other != apart.end(); ++other)
            EXPECT_FALSE(one->second.intersects(other->second)) << one->first << " meets " << other->first;
        // The callout is exempt from both checks: the arrow has to reach the button inside it, and
        // for a cell near the top it may lie over the bar.
        if (one != apart.begin()) {
            EXPECT_FALSE(one->second.intersects(parts.arrowBounds(metrics))) << "the arrow meets " << one->first;
            EXPECT_FALSE(one->second.intersects(shown.bar)) << "the bar meets " << one->first;
        }
    }
    EXPECT_TRUE(parts.arrowBounds(metrics).intersects(shown.button)) << "the arrow reaches the button";

    // Over the cell, or where the pointer's label covers it, right under that label.
    const QRectF picture(parts.finger.topLeft(), QSizeF(parts.finger.width(), metrics.w(148)));
    // The picture must share some of the cell's width in every case, even where it has to move
    // below it.
    EXPECT_TRUE(picture.left() < shown.cell.right() && picture.right() > shown.cell.left());
    if (!picture.intersects(shown.cell)) {
        // The picture may miss the cell only if the label reaches down to the cell's last w(40) or
        // further, and then it must follow within 2 * w(12) of the label.
        EXPECT_GE(parts.label.bottom(), shown.cell.bottom() - metrics.w(40));
        EXPECT_LE(picture.top(), parts.label.bottom() + 2 * metrics.w(12));
    }
    // A cell more than twice as wide as the picture and twice as high as the whole finger part
    // leaves no excuse: the picture must lie entirely inside.
    if (shown.cell.width() > 2 * picture.width() && shown.cell.height() > 2 * parts.finger.height()) {
        EXPECT_TRUE(shown.cell.contains(picture));
    }
}

// GoogleTest demands unique names of letters, digits and underscores, so two presets must not
// share a layout name. presetNamed() would also find only the first of them.
INSTANTIATE_TEST_SUITE_P(, CollageHelp, testing::ValuesIn(everyLayoutsCells()), [](const auto& each) {
    return std::to_string(each.param.screenWidth) + "_" + each.param.layout.toStdString() + "_" +
           std::to_string(each.param.cell);
});

} // namespace
