/*
 * Checks the overlay catalogue against the pictures embedded for it, going from names to pixels.
 * The first test pins the order of categories and a few sample rows, and the second matches
 * picture keys with rows. The last two render the pictures and measure their opaque area, since
 * the opaque part is where the photo shows. They look pictures up by the keys that the catalogue
 * gives, so a renamed key fails in several tests.
 */
#include "catalogues/OverlaysCollection.h"

#include "CatalogueChecks.h"
#include "support/ArtChecks.h"

namespace {

/// The share of the picture through which the photo shows.
double windowShare(const QImage& image) {
    // Smooth scaling to a single pixel averages the whole picture, so the alpha of that pixel is
    // the mean opacity.
    return qAlpha(image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0)) / 255.0;
}

TEST(OverlaysCollection, ListsItsCategoriesAndRowsInOrder) {
    const auto catalogue = OverlaysCollection::getOverlays();
    ASSERT_EQ(outlineOf(catalogue), "geometry 16, patterns 16, alhabeth_a_to_z 52, numbers 10, holiday 16, stars 16, "
                                    "hearts 16, symbols 32, animals 20, floral 8, sports 8");
    const auto described = [](const OverlayPreset& row) {
        return QString("%1 %2 %3").arg(row.name, row.thumbnail()).arg(row.defsize).toStdString();
    };
    EXPECT_EQ(described(catalogue[0].presets[8]), "olay_2geo_1 olay_2geo_1 0");
    EXPECT_EQ(described(catalogue[1].presets[0]), "olay_pat_16 pattern16_thmb 65");
    EXPECT_EQ(described(catalogue[2].presets[1]), "a olay_alphalow_1 0");
    // Capital and small letters take turns, so Z, the 26th capital, stands at 2 * 25 = 50.
    EXPECT_EQ(described(catalogue[2].presets[50]), "Z olay_alphacap_26 0");
}

TEST(OverlaysCollection, EveryRowHasPicturesOfItsOwn) {
    QStringList thumbnails;
    QStringList fills;
    for (const OverlayPreset& row : rowsOf(OverlaysCollection::getOverlays())) {
        thumbnails << row.thumbnail();
        if (row.isfill)
            fills << row.item_overlay;
    }
    // A fill needs two keys, its tile and its thumbnail. The match is one to one, so a missing,
    // shared or leftover picture fails.
    EXPECT_THAT(OverlaysEmbed.keys(), testing::UnorderedElementsAreArray(thumbnails + fills));
    EXPECT_THAT(blankOrRepeated(OverlaysEmbed, thumbnails), testing::IsEmpty());
}

bool isSmallLetter(const OverlayPreset& row) {
    return row.item_overlay.startsWith("olay_alphalow_");
}

TEST(OverlaysCollection, ShapesAreBroadAndTightlyBoxedAndFillsRepeat) {
    for (const OverlayPreset& row : rowsOf(OverlaysCollection::getOverlays())) {
        SCOPED_TRACE(qPrintable(row.item_overlay));
        const Picture picture = OverlaysEmbed.at(row.item_overlay);
        const QImage image = picture.rendered(row.isfill ? picture.size() : QSize(128, 128));
        EXPECT_THAT(windowShare(image), testing::AllOf(testing::Gt(0.25), testing::Lt(0.99)));
        // One pixel of slack on each side: at 128 by 128 the opaque bounds must hold pixels 1 to
        // 126. A small letter has to span that width only at mid-height, as it may stop short of
        // the top or bottom.
        const QRect inner = image.rect().adjusted(1, 1, -1, -1);
        if (row.isfill)
            EXPECT_TRUE(repeatsWithoutASeam(image));
        else if (isSmallLetter(row))
            EXPECT_TRUE(opaqueBounds(image).contains(QRect(inner.left(), image.height() / 2, inner.width(), 1)));
        else
            EXPECT_TRUE(opaqueBounds(image).contains(inner));
    }
}

/// Fitted to its bounds, a small o would be an O; so the small letters share the height from ascender to descender.
TEST(OverlaysCollection, SmallLettersKeepTheirHeightAgainstTallOnes) {
    const auto drawnRows = [](const QString& key) {
        const Picture picture = OverlaysEmbed.at(key);
        const QImage image = picture.rendered(picture.size().scaled(1000, 200, Qt::KeepAspectRatio));
        EXPECT_EQ(image.height(), 200) << qPrintable(key);
        const QRect bounds = opaqueBounds(image);
        // QRect::bottom() is the last row inside, hence the + 1: rows 0 to 199 give 0 and 100.
        return std::pair{bounds.top() / 2, (bounds.bottom() + 1) / 2}; // in per cent of the height
    };
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    for (qsizetype n = 0; n < letters.size(); ++n) {
        const auto [top, bottom] = drawnRows(QString("olay_alphalow_%1").arg(n + 1));
        SCOPED_TRACE(letters[n].toLatin1());
        // Compared as two truths, so a listed letter must reach the top and an unlisted one must
        // not. The t is in none of the three lists: it stays below the top, with no limit on its
        // height.
        EXPECT_EQ(top <= 1, QString("bdfhijkl").contains(letters[n]));
        EXPECT_EQ(bottom >= 99, QString("gjpqy").contains(letters[n]));
        if (QString("acemnorsuvwxz").contains(letters[n])) {
            EXPECT_LT(bottom - top, 66);
        }
        EXPECT_EQ(drawnRows(QString("olay_alphacap_%1").arg(n + 1)), std::pair(0, 100));
    }
}

} // namespace
