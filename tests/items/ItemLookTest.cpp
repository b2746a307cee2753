/*
 * Looks at how texts and stickers are drawn. The Lettering tests check fonts, line layout and
 * writing direction without a layer, mostly through outlines and sizes. The ItemLook tests put
 * items on the layer and judge the pixels, either of the whole flattened picture or of one item
 * rendered alone, by counting colours or comparing them with blends worked out by hand.
 */
#include "LayerTest.h"
#include "assets/Fonts.h"

namespace {

using ItemLook = LayerTest;

// Counts exact matches, alpha included. The row after the last serves as the end, so the rows must
// follow one another in memory without gaps.
int countOf(const Image& image, QRgb colour) {
    return static_cast<int>(std::count(image.row(0), image.row(image.height()), colour));
}

Image pixelsOf(const FreeItem& item) {
    return item.rendered({}).image;
}

} // namespace

TEST(Lettering, EveryAppFontLooksDifferentAndWritesPlainEnglish) {
    std::vector<Image> seen;
    for (const QString& name : Fonts::displayNames()) {
        const TextTool text("Quick Fox 123", {.fontName = name}, 1);
        EXPECT_EQ(text.selectedFont().fontName, name);
        // A font that could not be loaded and fell back on another would draw the same picture as
        // one already seen.
        EXPECT_THAT(seen, testing::Not(testing::Contains(pixelsOf(text)))) << qPrintable(name);
        seen.push_back(pixelsOf(text));
    }
    EXPECT_EQ(seen.size(), 17);
}

TEST(Lettering, OnlyLettersThatAFontLacksCountAgainstIt) {
    EXPECT_TRUE(hasGlyphs("Spicy Rice", " \n\t₩€’_-"));
    EXPECT_FALSE(hasGlyphs("Spicy Rice", "Hi Ж"));
    EXPECT_TRUE(hasGlyphs("Open Sans", "Hi Ж"));
    EXPECT_FALSE(hasGlyphs("Open Sans", "Hi 😀"));
}

TEST(Lettering, MarkupIsWrittenOutAndAShortLineFollowsTheAlignment) {
    const auto width = [](const QString& text) { return Lettering::of(text, {.fontName = {}}, 40).size.width(); };
    // Read as markup, the text would be a single bold x, nowhere near three times as wide as a
    // plain one.
    EXPECT_GT(width("<b>x</b>"), 3 * width("x"));

    const auto inkOf = [](Qt::AlignmentFlag align) {
        // The forty spaces make the first line the wide one but leave no ink, so the middle of the
        // ink is the middle of the I, given as a share of the width.
        const Lettering lettering = Lettering::of(QString(40, ' ') + "\nI", {.align = align}, 40);
        return lettering.outlines.boundingRect().center().x() / lettering.size.width();
    };
    EXPECT_LT(inkOf(Qt::AlignLeft), 0.1);
    EXPECT_NEAR(inkOf(Qt::AlignHCenter), 0.5, 0.01);
    EXPECT_GT(inkOf(Qt::AlignRight), 0.9);
}

TEST(Lettering, ARightToLeftLineEndsOnItsLeft) {
    const Lettering lettering = Lettering::of("שלום.", {}, 40);
    const QRectF ink = lettering.outlines.boundingRect();
    // A slice 5 units wide is cut from the left end of the ink. A full stop there fills little of
    // the height, while a letter would fill more than half.
    QPainterPath leftEnd;
    leftEnd.addRect(ink.left(), ink.top(), 5, ink.height());
    EXPECT_LT(lettering.outlines.intersected(leftEnd).boundingRect().height(), ink.height() / 2) << "the full stop";
    EXPECT_TRUE(QRectF({}, lettering.size).contains(ink));
}

TEST_F(ItemLook, AnEmojiKeepsItsOwnColoursAndItsRoom) {
    EXPECT_GT(layer.insertText("🟩🟩", {}).size().width(), 80);
    const Image picture = flattened();
    const auto isGreen = [](QRgb pixel) { return qGreen(pixel) > qBlue(pixel) + 60; };
    // The grey ground has equal green and blue and does not count. The bound stands for two
    // squares of at least 30 x 30 pixels, which letters painted in the text's own colour would not
    // give.
    EXPECT_GT(std::count_if(picture.row(0), picture.row(picture.height()), isGreen), 2 * 30 * 30);
}

TEST_F(ItemLook, LettersAndBackgroundFadeSeparatelyAndKeepThatThroughARestyle) {
    layer.insertText("H", {}).setFinish({.opacity = 0.5, .backgroundOpacity = 0.25});
    layer.changeTextProperties("H", {.fontColor = 0xFF0000, .bgColor = 0x000000, .bgTransparent = false});
    const Image picture = flattened(4);
    // Black at 0.25 over the grey 128 leaves 128 x 0.75 = 96. Red at 0.5 over that gives 127.5 +
    // 48, about 176, and 48 in the other channels. The finish was set before the restyle, so these
    // values also show that it survived.
    EXPECT_THAT(picture.pixel(4, 4), ColourNear(96, 96, 96));
    EXPECT_THAT(std::vector(picture.row(0), picture.row(220)), testing::Contains(ColourNear(176, 48, 48)));
}

TEST_F(ItemLook, AtFullSizeEdgesStaySharpAndTheOutlineKeepsItsShare) {
    TextTool& text = layer.insertText("HELLO", {});
    text.setPlacement({.position = {100, 50}, .scale = 3, .rotation = 20});
    const Image plain = flattened(6);
    const int letters = countOf(plain, 0xFFFFFFFF);
    // Whatever is neither pure letter nor pure ground is a blended edge. Letters enlarged from a
    // smaller bitmap would have wide blurred edges and break the bound.
    const int edges = plain.width() * plain.height() - letters - countOf(plain, 0xFF808080);
    EXPECT_LT(edges, letters / 25);

    text.setFinish({.outline = 0x0000FF});
    const double rim = countOf(flattened(), 0xFF0000FF);
    EXPECT_GT(rim, 3000);
    // At 6 pixels to the unit an area holds 36 times as many pixels, so dividing by 36 makes the
    // two rims comparable.
    EXPECT_NEAR(countOf(flattened(6), 0xFF0000FF) / 36.0, rim, rim / 5);
}

TEST_F(ItemLook, ASilhouetteIsPaintedSolidAndAnyOtherStickerIsTinted) {
    for (const GoodiePreset& preset : {silhouette(), colourful()}) {
        GoodieItem& sticker = stickerAt({}, preset);
        const Image own = pixelsOf(sticker);
        sticker.setLook({.color = 0x0000FF});
        // The second colour must tint the sticker's own pixels, not the blue left by the first.
        sticker.setLook({.opacity = 0.5, .color = 0xFF8000});
        const Image expected = pixels::generated(own.size(), Image::Kind::Transparent, [&](int x, int y) {
            const QRgb was = own.pixel(x, y);
            // A silhouette counts as full light whatever its own colour, so it turns (255, 128,
            // 0). Other stickers scale the tint by their luminance. The opacity of 0.5 halves the
            // alpha alone.
            const double light = preset.isBlack ? 255 : 0.2127 * qRed(was) + 0.7152 * qGreen(was) + 0.0722 * qBlue(was);
            return qRgba(qRound(light), qRound(light / 2), 0, qAlpha(was) / 2);
        });
        EXPECT_TRUE(pixels::alike(pixelsOf(sticker), expected, 2)) << qPrintable(preset.item);
    }
}
