#include "bake/Generator.h"
#include "bake/Svg.h"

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

} // namespace
