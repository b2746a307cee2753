#include "bake/Generator.h"
#include "bake/Svg.h"

#include <QColor>
#include <QImage>
#include <gmock/gmock.h>

namespace {

TEST(Manifest, LinesTakeDefaultsStepsAndEarlierLines) {
    const auto recipes = parseManifest("# A comment\n"
                                       "* size=64 color=#123\n"
                                       "\"Two Words\" tile #FFF size=32\n"
                                       "    grid 2 3\n"
                                       "* bitmap=9\n"
                                       "again \"@Two Words\"\n");
    ASSERT_EQ(recipes.size(), 2);
    EXPECT_EQ(recipes[0].key, "Two Words");
    EXPECT_EQ(recipes[0].option("bitmap", 0), 0);
    EXPECT_EQ(recipes[1].option("bitmap", 0), 9);
    for (const Recipe& recipe : recipes) {
        EXPECT_EQ(recipe.arguments, QStringList{"#FFF"});
        EXPECT_EQ(recipe.option("size", 0), 32);
        EXPECT_EQ(recipe.options["color"], "#123");
        EXPECT_EQ(recipe.steps.at(0).number(1), 3);
    }
}

TEST(Manifest, AMistakeStopsTheBake) {
    for (const char* text : {"lonely", "twice a\ntwice b", "early @late\nlate a"})
        EXPECT_THROW(parseManifest(text), std::invalid_argument) << text;
    for (const char* text : {"key unknown-generator", "key svg/missing.svg", "key unknown-set:star"})
        EXPECT_THROW(bake(parseManifest(text).at(0)), std::exception) << text;
}

TEST(Svg, TrimmingKeepsTheRootsStyle) {
    const Svg line = Svg::parse(R"(<svg viewBox="-64 -64 128 128" stroke="#000" stroke-width="8">)"
                                R"(<path stroke-linecap="butt" d="M0 20H40"/></svg>)");
    EXPECT_EQ(line.trimmed().box, QRectF(0, 16, 40, 8));
    EXPECT_THROW((Svg{{0, 0, 8, 8}, ""}).trimmed(), std::invalid_argument);
}

TEST(Svg, AnEdgeRingsTheWholeOutlineWithoutEnds) {
    // A white square, drawn through a reference, meets a red one on the outline; apart from them, a red line. With
    // the edge, a unit is a pixel.
    const Svg picture =
        Svg::parse(R"(<svg viewBox="0 0 60 20"><defs><rect id="pale" width="10" height="10" fill="#fff"/>)"
                   R"(</defs><use xlink:href="#pale" x="5" y="5"/>)"
                   R"(<rect x="15" y="5" width="10" height="10" fill="#f00"/>)"
                   R"(<path d="M40 10H55" stroke="#f00" stroke-width="2" stroke-linecap="butt"/></svg>)");
    const Svg edged = picture.edged(QColor(0x808080), 2);
    ASSERT_EQ(edged.box, QRectF(-2, -2, 64, 24));
    const QImage image = edged.rendered({64, 24});
    const auto at = [&](int x, int y) { return image.pixel(x + 2, y + 2); };
    EXPECT_EQ(at(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(at(20, 10), qRgb(255, 0, 0));
    // Round the white part, past the seam and on round the red one; round the ends of the line.
    for (const QPoint ring : {QPoint(4, 10), QPoint(10, 4), QPoint(15, 4), QPoint(20, 15), QPoint(25, 10),
                              QPoint(38, 10), QPoint(47, 8), QPoint(56, 10)})
        EXPECT_EQ(at(ring.x(), ring.y()), qRgb(128, 128, 128)) << ring.x() << ", " << ring.y();
    for (const QPoint outside : {QPoint(32, 10), QPoint(47, 5)})
        EXPECT_EQ(qAlpha(at(outside.x(), outside.y())), 0) << outside.x() << ", " << outside.y();
}

TEST(Svg, ADetailPaintedInAColourOfDetailsLeavesTheEdgeStraight) {
    // A red square with a dark bar that pokes 2 units past its right side. With the edge, a unit is a pixel.
    const Svg picture = Svg::parse(R"(<svg viewBox="0 0 20 20"><rect x="5" y="5" width="10" height="10" fill="#f00"/>)"
                                   R"(<rect x="9" y="9" width="8" height="2" fill="#333"/></svg>)");
    const auto at = [](const Svg& edged, int x, int y) { return edged.rendered({24, 24}).pixel(x + 2, y + 2); };
    const Svg bent = picture.edged(QColor(0x808080), 2);
    const Svg straight = picture.edged(QColor(0x808080), 2, {QColor(0x333333)});
    EXPECT_EQ(at(bent, 18, 10), qRgb(128, 128, 128));
    EXPECT_EQ(qAlpha(at(straight, 18, 10)), 0);
    EXPECT_EQ(at(straight, 16, 10), qRgb(0x33, 0x33, 0x33)) << "the bar itself is drawn";
    EXPECT_EQ(at(straight, 16, 6), qRgb(128, 128, 128)) << "the edge runs on past it";
}

TEST(Svg, AnEdgeRunsAlongTheSideThatAFilledPathLeavesOpen) {
    // A red triangle whose path stops before its long side. With the edge, a unit is a pixel.
    const Svg picture = Svg::parse(R"(<svg viewBox="0 0 20 20"><path fill="#f00" d="M4 4H16V16"/></svg>)");
    const QImage image = picture.edged(QColor(0x808080), 2).rendered({24, 24});
    const QRgb beside = image.pixel(9 + 2, 10 + 2);
    EXPECT_EQ(qAlpha(beside), 255);
    EXPECT_GT(qGreen(beside), 120);
}

TEST(Svg, AnEdgeLeavesASeeThroughPartSeeThrough) {
    // A half see-through red square over a blue dot that pokes out of it, and on it a blue one. With the edge, a unit
    // is a pixel.
    for (const char* red :
         {R"(fill="#f00" opacity=".5")", R"(fill="#f00" fill-opacity=".5")", R"svg(fill="url(#red)")svg"}) {
        SCOPED_TRACE(red);
        const Svg picture = Svg::parse(
            QString(R"(<svg viewBox="0 0 20 20"><defs><linearGradient id="red"><stop offset="0" stop-color="#f00" )"
                    R"(stop-opacity=".5"/><stop offset="1" stop-color="#f00" stop-opacity=".5"/></linearGradient>)"
                    R"(</defs><circle cx="15" cy="15" r="3" fill="#00f"/><rect x="5" y="5" width="10" height="10" )"
                    R"(%1/><rect x="8" y="8" width="4" height="4" fill="#00f"/></svg>)")
                .arg(red));
        const QImage image = picture.edged(QColor(0x808080), 2).rendered({24, 24});
        const auto at = [&](int x, int y) { return image.pixel(x + 2, y + 2); };
        // Inside the red square: far from the blue, beside it, and over the dot; the contour would add its grey.
        for (const QPoint inside : {QPoint(6, 6), QPoint(13, 9), QPoint(9, 13), QPoint(14, 14)})
            EXPECT_EQ(qGreen(at(inside.x(), inside.y())), 0) << inside.x() << ", " << inside.y();
        EXPECT_NEAR(qAlpha(at(6, 6)), 128, 1) << "the ground shows through";
        // Round the square, and round the dot where it pokes out.
        for (const QPoint ring : {QPoint(4, 10), QPoint(10, 3), QPoint(17, 17)}) {
            EXPECT_EQ(qAlpha(at(ring.x(), ring.y())), 255) << ring.x() << ", " << ring.y();
            EXPECT_GT(qGreen(at(ring.x(), ring.y())), 120) << ring.x() << ", " << ring.y();
        }
    }
}

} // namespace
