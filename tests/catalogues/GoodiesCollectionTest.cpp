#include "catalogues/GoodiesCollection.h"

#include "assets/AssetRegistry.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <array>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <ranges>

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

/// How far apart two colours look: their distance in CIE L*a*b*, where 1 is about the least that an eye tells apart.
double lookApart(QRgb one, QRgb other) {
    const auto lab = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        const double r = linear(qRed(colour));
        const double g = linear(qGreen(colour));
        const double b = linear(qBlue(colour));
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto [l1, a1, b1] = lab(one);
    const auto [l2, a2, b2] = lab(other);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

/// How far each point of a picture's outline lies from the nearest pixel that stands out from the ground, up to a
/// little past the widest die-cut border; less than 0 off the outline.
struct Gaps {
    static constexpr int widestBorder = 8;
    int width;
    int height;
    std::vector<double> gap;

    Gaps(const QImage& picture, QRgb ground) : width(picture.width()), height(picture.height()) {
        constexpr double standsOut = 18;
        const auto inside = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < width && y < height && qAlpha(picture.pixel(x, y)) > 127;
        };
        QHash<QRgb, bool> standsOutAsDrawn;
        std::vector<bool> shows(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (!inside(x, y))
                    continue;
                if (!standsOutAsDrawn.contains(pixel)) {
                    const double alpha = qAlpha(pixel) / 255.0;
                    const auto over = [&](int (*channel)(QRgb)) {
                        return int(std::floor(channel(pixel) * alpha + channel(ground) * (1 - alpha) + 0.5));
                    };
                    standsOutAsDrawn[pixel] =
                        lookApart(qRgb(over(qRed), over(qGreen), over(qBlue)), ground) >= standsOut;
                }
                shows[y * width + x] = standsOutAsDrawn[pixel];
            }
        gap.assign(shows.size(), -1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!inside(x, y) || (inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)))
                    continue;
                double nearest = widestBorder + 1;
                forEachNear(x, y, widestBorder, [&](int u, int v, size_t at) {
                    if (shows[at])
                        nearest = std::min(nearest, std::hypot(u - x, v - y));
                });
                gap[y * width + x] = nearest;
            }
    }

    template <typename Visit>
    void forEachNear(int x, int y, int reach, Visit visit) const {
        for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v)
            for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u)
                visit(u, v, size_t(v) * width + u);
    }

    /// The points of the outline that pass, in unbroken stretches.
    std::vector<std::vector<size_t>> stretches(const std::function<bool(size_t)>& passes) const {
        std::vector<std::vector<size_t>> found;
        std::vector<bool> seen(gap.size());
        for (size_t start = 0; start < gap.size(); ++start) {
            if (gap[start] < 0 || seen[start] || !passes(start))
                continue;
            std::vector<size_t>& stretch = found.emplace_back(1, start);
            seen[start] = true;
            for (size_t next = 0; next < stretch.size(); ++next)
                forEachNear(int(stretch[next] % width), int(stretch[next] / width), 1, [&](int, int, size_t at) {
                    if (gap[at] >= 0 && !seen[at] && passes(at)) {
                        seen[at] = true;
                        stretch.push_back(at);
                    }
                });
        }
        return found;
    }

    /// Not even the corner of a pixel that stands out touches that point.
    bool bare(size_t at) const { return gap[at] > 1.5; }
};

/// The points of the outline on a die-cut border, whose band, as light or dark as the ground, the eye reads as a margin
/// round the lettering or picture inside it: the band runs all the way round at a little distance, or runs on at one
/// even width wherever no part of the picture reaches the outline, narrowing only near the places where one does. A
/// part of the picture itself that fades, even a thin one, widens and narrows all along its edge.
std::vector<bool> onADieCutBorder(const Gaps& gaps) {
    const std::vector<double>& gap = gaps.gap;
    const auto onTheBand = [](double own) { return own > 0 && own <= Gaps::widestBorder; };
    std::vector<bool> border(gap.size());
    for (const auto& loop : gaps.stretches([](size_t) { return true; })) {
        const bool allRound = std::ranges::all_of(loop, [&](size_t at) { return onTheBand(gap[at]); });
        for (const size_t at : loop)
            border[at] = allRound;
    }
    constexpr double even = 1.5;
    constexpr double mostly = 0.75;
    for (const auto& stretch : gaps.stretches([&](size_t at) { return gaps.bare(at); })) {
        const double widest = std::ranges::max(stretch | std::views::transform([&](size_t at) { return gap[at]; }));
        const auto atItsWidth = std::ranges::count_if(stretch, [&](size_t at) { return gap[at] >= widest - even; });
        if (widest <= Gaps::widestBorder && double(atItsWidth) >= mostly * double(stretch.size()))
            for (const size_t at : stretch)
                border[at] = true;
    }
    return border;
}

/// How much of a picture's outline fades into the ground: where nothing that stands out lies so near that the eye
/// joins the two, at the size of a tile, and no die-cut border holds it.
struct Fading {
    /// Of the whole outline.
    double share = 0;
    /// The longest stretch of outline that nothing that stands out touches and that fades somewhere along it: the edge
    /// of a part of the picture that vanishes into the ground, however small it is.
    int longestRun = 0;

    /// What the eye sees as a lost part at tile size: a tenth of the outline fading here and there, or a run as long as
    /// a twentieth of the tile.
    static constexpr double mostThatFades = 0.1;
    static constexpr int longestThatFades = 6;

    bool keepsTheOutline() const { return share < mostThatFades && longestRun < longestThatFades; }
};

Fading fadingOfOutline(const QImage& picture, QRgb ground) {
    constexpr double joined = 2;
    const Gaps gaps(picture, ground);
    const std::vector<bool> border = onADieCutBorder(gaps);
    const auto fades = [&](size_t at) { return gaps.gap[at] > joined && !border[at]; };
    Fading fading;
    const size_t outline = std::ranges::count_if(gaps.gap, [](double own) { return own >= 0; });
    for (size_t at = 0; at < gaps.gap.size(); ++at)
        fading.share += fades(at);
    fading.share /= double(outline);
    for (const auto& run : gaps.stretches([&](size_t at) { return gaps.bare(at) && !border[at]; }))
        if (std::ranges::any_of(run, fades))
            fading.longestRun = std::max(fading.longestRun, int(run.size()));
    return fading;
}

std::ostream& operator<<(std::ostream& out, const Fading& fading) {
    return out << std::dec << int(std::lround(fading.share * 100)) << " % of the outline fades, " << fading.longestRun
               << " px of it in a row";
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

TEST(GoodiesCollection, AnOutlineFadesWhereAPalePartMeetsItButNotOnADieCutBorder) {
    // At tile size.
    const auto drawn = [](const std::function<void(QPainter&)>& draw) {
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        draw(painter);
        return image;
    };
    const QPointF middle(60, 60);
    const QColor charcoal(0x212121);
    const auto dot = [](QPainter& painter, const QColor& colour, QPointF centre, double radius) {
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
    };
    const auto withAnEar = [&](QPainter& painter) {
        dot(painter, Qt::white, {92, 28}, 9);
        dot(painter, Qt::red, middle, 44);
    };
    const struct {
        const char* what;
        std::function<void(QPainter&)> draw;
        bool keeps;
        QRgb ground = 0xFFFFFF;
    } pictures[] = {
        {"a red disc", [&](QPainter& painter) { dot(painter, Qt::red, middle, 44); }, true},
        {"a red disc in a white die-cut border",
         [&](QPainter& painter) {
             dot(painter, Qt::white, middle, 50);
             dot(painter, Qt::red, middle, 44);
         },
         true},
        {"the same with a red knob on the border",
         [&](QPainter& painter) {
             dot(painter, Qt::white, middle, 50);
             dot(painter, Qt::red, middle, 44);
             dot(painter, Qt::red, {60, 12}, 4);
         },
         true},
        {"a disc half white, half red",
         [&](QPainter& painter) {
             dot(painter, Qt::white, middle, 44);
             painter.setBrush(Qt::red);
             painter.drawPie(QRectF(16, 16, 88, 88), 90 * 16, 180 * 16);
         },
         false},
        {"a red disc with a small white ear", withAnEar, false},
        {"a red disc over a thin white crescent",
         [&](QPainter& painter) {
             dot(painter, Qt::white, {60, 66}, 44);
             dot(painter, Qt::red, {60, 60}, 44);
         },
         false},
        {"a charcoal disc on a night photo", [&](QPainter& painter) { dot(painter, charcoal, middle, 44); }, false,
         0x000000},
        {"the same with a light rim",
         [&](QPainter& painter) {
             dot(painter, QColor(0xB4ACBC), middle, 47);
             dot(painter, charcoal, middle, 44);
         },
         true, 0x000000},
    };
    for (const auto& [what, draw, keeps, ground] : pictures) {
        const Fading fading = fadingOfOutline(drawn(draw), ground);
        EXPECT_EQ(fading.keepsTheOutline(), keeps) << what << ": " << fading;
    }
    EXPECT_LT(fadingOfOutline(drawn(withAnEar), 0xFFFFFF).share, Fading::mostThatFades)
        << "the whole ear vanishes, yet it is small";
}

TEST(GoodiesCollection, EveryStickerKeepsItsOutlineOnTheTileAndOnALightOrDarkPhoto) {
    for (const QString& key : ShapesEmbed.keys()) {
        const Picture picture = ShapesEmbed.at(key);
        // As large as a tile shows it.
        const QImage image = picture.image(picture.size().scaled(120, 120, Qt::KeepAspectRatio))
                                 .toQImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // The plate, a white photo, a beige wall or sand, a night sky and a dim room.
        for (const QRgb ground : {cataloguePlate, 0xFFFFFFu, 0xF5EBD7u, 0x000000u, 0x303030u}) {
            const Fading fading = fadingOfOutline(image, ground);
            EXPECT_TRUE(fading.keepsTheOutline()) << qPrintable(key) << " on " << std::hex << ground << ": " << fading;
        }
    }
}
