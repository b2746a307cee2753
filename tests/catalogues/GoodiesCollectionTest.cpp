#include "catalogues/GoodiesCollection.h"

#include "assets/AssetRegistry.h"

#include <QHash>
#include <QSet>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

namespace {

std::vector<GoodiePreset> allStickers() {
    std::vector<GoodiePreset> stickers;
    for (const auto& category : GoodiesCollection::getGoodies())
        stickers.insert(stickers.end(), category.presets.begin(), category.presets.end());
    return stickers;
}

double opaqueShare(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 127;
    return double(opaque) / (image.width() * image.height());
}

bool hasOneColour(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    if (colours.isEmpty())
        return false;
    // Where two shapes meet, rounding can move a channel by a step or two.
    const QRgb first = *colours.begin();
    return std::ranges::all_of(colours, [first](QRgb colour) {
        return qAbs(qRed(colour) - qRed(first)) + qAbs(qGreen(colour) - qGreen(first)) +
                   qAbs(qBlue(colour) - qBlue(first)) <
               12;
    });
}

} // namespace

TEST(GoodiesCollection, ListsItsCategoriesInOrderEachWithAnIcon) {
    std::vector<std::pair<std::string, size_t>> counts;
    for (const auto& category : GoodiesCollection::getGoodies()) {
        counts.emplace_back(category.id.toStdString(), category.presets.size());
        EXPECT_TRUE(IconsResource.find(category.src)) << qPrintable(category.src);
    }
    EXPECT_THAT(counts,
                ElementsAre(Pair("holiday", 61), Pair("love", 42), Pair("stickers", 35), Pair("speech_bubbles", 12),
                            Pair("shapes", 30), Pair("numbers", 10), Pair("monsters", 24), Pair("emoticons", 26),
                            Pair("animals", 24), Pair("birthday", 23), Pair("zodiac", 11), Pair("accessories", 24),
                            Pair("music", 36), Pair("food", 42), Pair("seasons", 32)));
}

TEST(GoodiesCollection, RowsTakeNameScaleAndKindFromTheirFamily) {
    const auto stickers = allStickers();
    for (const GoodiePreset& row : {GoodiePreset{"Monster24", "mon24", 0.94, true},
                                    {"Emo1", "emo1", 0.4, false},
                                    {"Floral1", "floral1", 0.85, false},
                                    {"music_1", "music_1", 0.94, false},
                                    {"music_2", "music_2", 0.94, true}})
        EXPECT_THAT(stickers, testing::Contains(row)) << qPrintable(row.item);
    EXPECT_EQ(std::ranges::count(stickers, true, &GoodiePreset::isBlack), 39);
}

TEST(GoodiesCollection, EveryPictureButLibraHasOneRow) {
    QStringList keys{"zodiac_7"};
    for (const GoodiePreset& sticker : allStickers())
        keys << sticker.item;
    EXPECT_THAT(ShapesEmbed.keys(), UnorderedElementsAreArray(keys));
    EXPECT_FALSE(ShapesEmbed.find("bd_7"));
    EXPECT_FALSE(ShapesEmbed.find("love_1")) << "the key is Love_1";
}

TEST(GoodiesCollection, EveryStickerIsACutOutOfItsOwnThatLandsAtAHandySize) {
    QHash<QByteArray, QString> seen;
    for (const GoodiePreset& sticker : allStickers()) {
        SCOPED_TRACE(qPrintable(sticker.item));
        const Picture picture = ShapesEmbed.at(sticker.item);
        const QSize landed = picture.size() * sticker.scaleFactor;
        EXPECT_NEAR(std::max(landed.width(), landed.height()), 210, 40);

        const QImage image = picture.rendered({64, 64});
        EXPECT_GT(opaqueShare(image), 0.05);
        EXPECT_LT(opaqueShare(image), 0.98);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << "the same as " << qPrintable(seen[pixels]);
        seen.insert(pixels, sticker.item);
    }
}

TEST(GoodiesCollection, SilhouettesLoseNoDetailWhenPaintedOver) {
    for (const GoodiePreset& sticker : allStickers())
        EXPECT_TRUE(!sticker.isBlack || hasOneColour(ShapesEmbed.at(sticker.item).rendered({64, 64})))
            << qPrintable(sticker.item);
}
