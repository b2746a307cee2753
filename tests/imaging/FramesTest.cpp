#include "assets/AssetRegistry.h"
#include "imaging/Likeness.h"
#include "imaging/frames/FramesAction.h"
#include "raster/Colour.h"
#include "raster/Fill.h"
#include "render/FrameCommand.h"
#include "support/Pictures.h"

#include <algorithm>
#include <map>

namespace {

/// No frame picture has this colour.
constexpr QRgb magenta = 0xFF00FF;

FrameEntry frame(const QString& name, std::optional<double> amount = {}) {
    const std::vector<FrameEntry> rows = frameCatalogue();
    FrameEntry row = rows.at(std::ranges::find(rows, name, &FrameEntry::name) - rows.begin());
    row.amount = amount;
    return row;
}

/// A frame drawn on the display copy as its preview and on the working photo as it is saved, and how alike they are.
struct Drawn {
    Image saved;
    Likeness alike;
};

Drawn previewAndSaved(const PhoneShot& shot, FrameEntry row, std::optional<double> share) {
    row.isBig = false;
    const Image preview = FramesAction::drawnFor(shot.display, row, shot.fit, share);
    row.isBig = true;
    Image saved = FramesAction::drawnFor(shot.photo, row, shot.fit, share);
    const Likeness alike =
        likeness(preview, saved, savedPerPreviewPixel(row, preview.size(), saved.size(), shot.scale()));
    return {std::move(saved), alike};
}

/// Where a magenta photo shows, shaded or not, along the middle row and column.
QRect photoIn(const Image& framed) {
    const auto showsPhoto = [&](int x, int y) {
        const QRgb pixel = framed.pixel(x, y);
        return qGreen(pixel) < 4 && qRed(pixel) > 40 && qBlue(pixel) > 40;
    };
    QRect area;
    for (int x = 0; x < framed.width(); ++x)
        area |= showsPhoto(x, framed.height() / 2) ? QRect(x, framed.height() / 2, 1, 1) : QRect();
    for (int y = 0; y < framed.height(); ++y)
        area |= showsPhoto(framed.width() / 2, y) ? QRect(framed.width() / 2, y, 1, 1) : QRect();
    return area;
}

TEST(Frames, EveryRowTakesAnyPhotoAtAnyAmount) {
    const auto photos = [] {
        return std::vector<Image>{quarters({64, 48}), quarters({36, 54}), faded(quarters({40, 40}), 0.5),
                                  quarters({13, 13}), quarters({1, 1}),   quarters({1280, 1})};
    };
    const std::vector<Image> sources = photos();
    ASSERT_EQ(frameCatalogue().size(), 34);
    for (FrameEntry row : frameCatalogue()) {
        EXPECT_TRUE(ResourceClass.find(row.thumb)) << qPrintable(row.name);
        for (const Image& photo : sources) {
            for (const double amount : {0, 100}) {
                row.amount = amount;
                const Image result = FramesAction::doCall(photo, row);
                EXPECT_TRUE(!result.isNull() && result.isOpaque()) << qPrintable(row.name);
            }
        }
    }
    EXPECT_EQ(sources, photos());
}

TEST(Frames, EveryRowChangesTheEdgeAndLeavesTheMiddleAlone) {
    const Image photo = flat({400, 300}, 0x6490B4);
    for (const FrameEntry& row : frameCatalogue()) {
        const Image result = FramesAction::doCall(photo, row);
        EXPECT_THAT(result, ColourNear(0x64, 0x90, 0xB4)) << qPrintable(row.name);
        EXPECT_GT(colourDistance(result.pixel(1, 1), 0x6490B4), 20) << qPrintable(row.name);
    }
}

TEST(Frames, PutThePhotoAtTheWorkedPlaces) {
    struct Case {
        const char* name;
        QSize photo;
        bool isBig;
        QSize result;
        QRect window;
    };
    const std::vector<Case> cases{
        {"Basic Black", {1000, 500}, false, {1000, 500}, {60, 30, 879, 439}},
        {"Fit to Square", {1200, 800}, false, {800, 800}, {0, 134, 800, 532}},
        {"Rounded", {1000, 500}, false, {1000, 500}, {50, 25, 900, 450}},
        {"Drop Shadow", {800, 400}, false, {800, 400}, {60, 30, 680, 340}},
        {"Postage", {900, 900}, false, {900, 900}, {104, 104, 692, 692}},
        {"Instant 1", {1000, 750}, false, {471, 531}, {29, 29, 413, 413}},
        {"Instant 1", {301, 301}, true, {344, 388}, {22, 22, 301, 301}},
        {"Instant 1", {1000, 750}, true, {841, 948}, {52, 52, 737, 737}},
        {"Instant 2", {900, 510}, false, {571, 685}, {29, 34, 510, 510}},
        {"Classic 1", {665, 500}, false, {1049, 812}, {194, 158, 665, 500}},
        {"Classic 1", {500, 700}, false, {812, 1049}, {158, 194, 500, 665}},
    };
    for (const Case& each : cases) {
        FrameEntry row = frame(each.name);
        row.isBig = each.isBig;
        const Image result = FramesAction::doCall(flat(each.photo, magenta), row);
        EXPECT_EQ(result.size(), each.result) << each.name;
        EXPECT_EQ(photoIn(result), each.window) << each.name;
        // A window cut from the photo keeps its shorter side.
        const auto shorter = [](QSize size) { return std::min(size.width(), size.height()); };
        EXPECT_NEAR(shorter(each.window.size()), FramesAction::photoScale(each.photo, row) * shorter(each.photo), 2)
            << each.name;
    }
}

TEST(Frames, FitToSquareCentresThePhotoToAFractionOfAPixel) {
    // The photo spans the rows from 133.33 to 666.67.
    const Image square = FramesAction::doCall(quarters({1200, 800}), frame("Fit to Square"));
    EXPECT_THAT(square.pixel(0, 133), ColourNear(255, 85, 85));
    EXPECT_THAT(square.pixel(0, 399), ColourNear(255, 0, 0));
    EXPECT_THAT(square.pixel(0, 400), ColourNear(0, 0, 255));
    EXPECT_THAT(square.pixel(0, 666), ColourNear(85, 85, 255));
}

TEST(Frames, ThePhotoThatIsMultipliedOnMeetsTheWhiteOfItsCard) {
    for (const char* name : {"Instant 7", "Instant 8", "Filmstrip 6"}) {
        for (const QSize size : {QSize(900, 500), QSize(500, 900)}) {
            FrameEntry row = frame(name);
            const Image multiplied = FramesAction::doCall(flat(size, magenta), row);
            row.blendMode = Blend::Normal;
            const QRect inside = photoIn(FramesAction::doCall(flat(size, magenta), row)).adjusted(20, 20, -20, -20);
            for (const QPoint corner : {inside.topLeft(), inside.bottomRight()})
                EXPECT_THAT(multiplied.pixel(corner.x(), corner.y()), ColourNear(255, 0, 255)) << name;
        }
    }
}

TEST(Frames, ThePositionSlidesTheWindowAlongThePhoto) {
    const Image photo = linearGradient({1200, 800}, {{0, 0x000000}, {255, 0xFFFFFF}}, 0);
    const auto columnInTheMiddle = [&](const char* name, std::optional<double> position) {
        return qRed(colourOf(FramesAction::doCall(photo, frame(name), position))) * 1200 / 255;
    };
    EXPECT_NEAR(columnInTheMiddle("Instant 2", {}), 600, 10);
    EXPECT_NEAR(columnInTheMiddle("Instant 2", 0.25), 700, 10);
    EXPECT_NEAR(columnInTheMiddle("Classic 2", 0), 532, 10);
    EXPECT_NEAR(columnInTheMiddle("Classic 2", 130), 662, 10);
}

TEST(Frames, TellHowFarTheirWindowSlides) {
    const auto range = [](const char* name, QSize photo) { return FramesAction::windowRange(photo, frame(name)); };
    const auto isOpen = [](double start, double end) {
        return testing::FieldsAre(testing::DoubleNear(start, 0.01), testing::DoubleNear(end, 0.01), true);
    };
    EXPECT_THAT(range("Instant 2", {600, 400}), isOpen(0.167, 0.333));
    EXPECT_THAT(range("Classic 1", {600, 300}), isOpen(100.5, 201));
    EXPECT_THAT(range("Classic 1", {600, 480}), isOpen(0, 28.87));
    EXPECT_THAT(range("Classic 1", {400, 600}), isOpen(0.057, 0.113));
    EXPECT_FALSE(range("Classic 1", {500, 600}).isOpen);
    EXPECT_FALSE(range("Instant 2", {500, 503}).isOpen);
    EXPECT_FALSE(range("Postage", {600, 400}).isOpen);
}

TEST(Frames, AStretchedPictureTurnsClockwiseForAPortraitAndFadesWithTheAmount) {
    // This frame sweeps round its top left and bottom right corners.
    const Image portrait = FramesAction::doCall(flat({300, 400}, 0xFFFFFF), frame("Asymmetric", 40));
    EXPECT_THAT(portrait.pixel(20, 20), ColourNear(255, 255, 255));
    EXPECT_THAT(portrait.pixel(280, 20), ColourNear(157, 157, 157));

    const Image photo = quarters({40, 30});
    EXPECT_EQ(FramesAction::doCall(photo, frame("Filmstrip 1")), FramesAction::doCall(photo, frame("Filmstrip 1", 50)));
}

TEST(Frames, TheDrawnOnesFollowTheirAmountAndColour) {
    const Image photo = flat({200, 100}, magenta);
    const auto pixel = [&](const FrameEntry& row, int x, int y) {
        return FramesAction::doCall(photo, row).pixel(x, y);
    };
    EXPECT_EQ(FramesAction::doCall(photo, frame("Basic White", 0)), photo);
    EXPECT_THAT(pixel(frame("Basic Black", 150), 90, 50), ColourNear(0, 0, 0));
    EXPECT_THAT(pixel(frame("Rounded", 0), 10, 5), ColourNear(255, 0, 255));
    EXPECT_THAT(pixel(frame("Rounded", 20), 14, 9), ColourNear(255, 255, 255));
    EXPECT_THAT(pixel(frame("Rounded", 20), 17, 12), ColourNear(255, 0, 255));
    EXPECT_THAT(pixel(frame("Drop Shadow", 0), 13, 50), ColourNear(255, 255, 255));
    EXPECT_LT(qRed(pixel(frame("Drop Shadow", 10), 13, 50)), 150);

    FrameEntry square = frame("Fit to Square");
    square.isColorValue = 0x2040C0;
    EXPECT_THAT(pixel(square, 50, 5), ColourNear(0x20, 0x40, 0xC0));
}

TEST(Frames, TheStampHasHolesAlongAllFourEdges) {
    const Image stamp = FramesAction::doCall(flat({900, 900}, magenta), frame("Postage"));
    const int hole = 17 + 10 * 42;
    for (const int edge : {2, 897}) {
        EXPECT_EQ(stamp.pixel(hole, edge), 0xFFFFFFFF);
        EXPECT_EQ(stamp.pixel(edge, hole), 0xFFFFFFFF);
        EXPECT_LT(qBlue(stamp.pixel(hole + 21, edge)), 220);
        EXPECT_LT(qBlue(stamp.pixel(edge, hole + 21)), 220);
    }
}

TEST(Frames, TheSavedFrameLooksLikeItsPreviewAndKeepsThePhotosPixels) {
    const PhoneShot shot;
    const qint64 shorter = std::min(shot.photo.width(), shot.photo.height());
    for (FrameEntry row : frameCatalogue()) {
        const auto [saved, alike] = previewAndSaved(shot, row, FramesAction::startShare(shot.fit.size, row));
        EXPECT_LE(alike.mean, 3) << qPrintable(row.name);
        EXPECT_LE(alike.p99, 24) << qPrintable(row.name);
        const qint64 pixels = qint64(saved.width()) * saved.height();
        if (saved.width() == saved.height())
            EXPECT_GE(pixels, shorter * shorter) << qPrintable(row.name);
        else
            EXPECT_GE(pixels, qint64(shot.photo.width()) * shot.photo.height()) << qPrintable(row.name);
    }
}

// A card's window slides along the display copy, whose sides the fit may have cut a hair short of a pixel: at any
// place on the slider the saved card shows the window where its preview did, and the card around it as the preview
// drew it.
TEST(Frames, ASavedCardShowsItsPreviewsWindowOnPortraitsAndLandscapes) {
    for (const QSize size : workingPhotoSizes()) {
        const PhoneShot shot(size);
        for (FrameEntry row : frameCatalogue()) {
            if (row.method != FrameMethod::Polaroid && row.method != FrameMethod::PolaroidNew &&
                row.method != FrameMethod::PolaroidAcpect)
                continue;
            const std::optional<double> start = FramesAction::startShare(shot.fit.size, row);
            const std::vector<std::optional<double>> shares =
                start ? std::vector<std::optional<double>>{0.0, start, 1.0} : std::vector<std::optional<double>>{{}};
            for (const std::optional<double> share : shares) {
                const Likeness alike = previewAndSaved(shot, row, share).alike;
                const std::string where =
                    row.name.toStdString() + " at " + std::to_string(share.value_or(-1)) + " on " + nameOf(size);
                EXPECT_LE(alike.mean, 1) << where << " with " << alike;
                EXPECT_LE(alike.p99, 8) << where << " with " << alike;
            }
        }
    }
}

/// A photo red before the line `edge` and blue from it on: down the photo when `down`, else across it.
Image redThenBlue(QSize size, bool down, int edge) {
    Image image = Image::uninitialised(size, Image::Kind::Opaque);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = image.writableRow(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = (down ? y : x) < edge ? 0xFFFF0000 : 0xFF0000FF;
    }
    return image;
}

/// Where a red and blue photo turns blue on the middle column (`down`) or row of a card, in the card's pixels: its
/// first pixel there and the share of red in each of its pixels, shaded or not, which measures the edge that a display
/// copy draws between two pixels to a part of one.
double blueFrom(const Image& card, bool down) {
    std::optional<int> first;
    double red = 0;
    for (int i = 0, length = down ? card.height() : card.width(); i < length; ++i) {
        const QRgb pixel = down ? card.pixel(card.width() / 2, i) : card.pixel(i, card.height() / 2);
        const int shown = qRed(pixel) + qBlue(pixel);
        if (shown < 40 || qGreen(pixel) * 4 > shown)
            continue;
        first = first.value_or(i);
        red += double(qRed(pixel)) / shown;
    }
    return first.value_or(-1) + red;
}

// The saved frame shows the photo where its preview did at the fit's scale. A card shows the photo's own pixels nearest
// to its preview's window, and lays them on the card with one rounding to the photo's whole pixels, of the window's
// place on the photo and of its corner on the card together, so within half a pixel of the photo; a frame that shrinks
// the photo takes its pixels from where the preview's fall, to a hair. So does the square, whose photo begins part of
// the way into a pixel of white, which the red share reads a little high: within a quarter of a pixel of the photo. A
// photo with odd sides, whose display copy the fit cuts short of its square, is among them.
TEST(Frames, ASavedFrameShowsThePhotoWhereItsPreviewDid) {
    const std::map<FrameMethod, double> photoPixelsApart = {
        {FrameMethod::PolaroidNew, 0.55}, {FrameMethod::PolaroidAcpect, 0.55}, {FrameMethod::Rounded, 0.1},
        {FrameMethod::DropShadow, 0.1},   {FrameMethod::BasicBorder, 0.1},     {FrameMethod::Postage, 0.1},
        {FrameMethod::SquareFit, 0.25}};
    std::vector<QSize> sizes = workingPhotoSizes();
    sizes.push_back(workingPhotoSize() - QSize(1, 1));
    for (const QSize size : sizes) {
        const DisplayFit fit = displayFitIn(size, displayBox);
        for (const bool down : {true, false}) {
            const Image photo = redThenBlue(size, down, (down ? size.height() : size.width()) / 2 + 7);
            const Image display = displayCopyOf(photo);
            for (FrameEntry row : frameCatalogue()) {
                if (!photoPixelsApart.contains(row.method))
                    continue;
                const std::optional<double> share = FramesAction::startShare(fit.size, row);
                row.isBig = false;
                const Image preview = FramesAction::drawnFor(display, row, fit, share);
                row.isBig = true;
                const Image full = FramesAction::drawnFor(photo, row, fit, share);
                const std::string where = row.name.toStdString() + (down ? " down " : " across ") + nameOf(size);
                EXPECT_NEAR(blueFrom(full, down), blueFrom(preview, down) * fit.scale, photoPixelsApart.at(row.method))
                    << where;
                // Shown in the saved square's place, the preview's is drawn at the fit's scale to half a pixel.
                if (row.method == FrameMethod::SquareFit) {
                    EXPECT_NEAR(preview.width() * fit.scale, full.width(), fit.scale / 2) << where;
                }
            }
        }
    }
}

TEST(Frames, AResultTooLargeToHoldOrAMissingPictureIsAnError) {
    FrameEntry row = frame("Classic 1");
    row.frameFactor = row.frameFactor2 = 20'000;
    EXPECT_THROW(FramesAction::doCall(flat({133, 100}, magenta), row), std::bad_alloc);
    row.url = "org_nothing";
    EXPECT_THROW(FramesAction::doCall(flat({133, 100}, magenta), row), std::out_of_range);
}

} // namespace

// At the far end of their sliders the pixel sizes are widest, and a blur that stops short at full size would show.
TEST(Frames, TheSavedFrameLooksLikeItsPreviewAtTheLargestAmount) {
    const PhoneShot shot;
    for (FrameEntry row : frameCatalogue()) {
        if (row.method != FrameMethod::DropShadow && row.method != FrameMethod::Rounded &&
            row.method != FrameMethod::BasicBorder)
            continue;
        row.amount = row.method == FrameMethod::BasicBorder ? 150 : 100;
        row.isBig = false;
        const Image preview = FramesAction::drawnFor(shot.display, row, shot.fit);
        row.isBig = true;
        const Likeness alike = likeness(preview, FramesAction::drawnFor(shot.photo, row, shot.fit), shot.scale());
        EXPECT_LE(alike.mean, 3) << qPrintable(row.name);
        EXPECT_LE(alike.p99, 24) << qPrintable(row.name);
    }
}
