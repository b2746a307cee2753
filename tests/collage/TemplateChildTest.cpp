#include "collage/Layouts.h"

#include <random>

namespace {

TemplateChild cellWith(QSizeF size, QSize photo) {
    TemplateChild cell;
    cell.layOut({{}, size}, 0, 16);
    cell.addItem(CellPhoto("photo.jpg", quarters(photo)));
    return cell;
}

void pinch(TemplateChild& cell, double factor) {
    cell.endPinch(cell.pinched(cell.photoRect(), factor));
}

TEST(TemplateChild, CoverFitsAndKeepsItsScaleThroughATurn) {
    TemplateChild cell = cellWith({720, 720}, {1200, 800});
    EXPECT_EQ(cell.photoRect(), QRectF(-180, 0, 1080, 720));
    cell.endPan(cell.photoRect().translated(100, 0));
    cell.rotater();
    EXPECT_EQ(cell.photoRect(), QRectF(0, -180, 720, 1080));
    EXPECT_EQ(cell.photo()->pixels.pixel(0, 0), 0xFF0000FF);
}

TEST(TemplateChild, APanGoesOnWhileOneMovingAxisStaysCovered) {
    const TemplateChild cell = cellWith({720, 720}, {1200, 800});
    EXPECT_TRUE(cell.allowsPan(cell.photoRect(), {180, 50}));
    EXPECT_FALSE(cell.allowsPan(cell.photoRect(), {181, 50}));
    EXPECT_FALSE(cell.allowsPan(cell.photoRect(), {0, 1}));
    EXPECT_EQ(cell.panned(cell.photoRect(), {180, 50}), cell.photoRect().translated(180, 0));
}

TEST(TemplateChild, APinchEndsBetweenTheCoverAndTheLargestZoom) {
    TemplateChild cell = cellWith({720, 720}, {1200, 800});
    EXPECT_EQ(cell.pinched(cell.photoRect(), 2.8), cell.photoRect());
    pinch(cell, 2.7);
    EXPECT_DOUBLE_EQ(cell.photoRect().height(), 1550);

    cell.layOut({0, 0, 768, 768}, 0, 0);
    EXPECT_DOUBLE_EQ(cell.photoRect().height(), 1550);
    pinch(cell, 0.1);
    EXPECT_DOUBLE_EQ(cell.photoRect().height(), 768);
}

TEST(TemplateChild, ANewPhotoKeepsThePanButNotTheZoom) {
    TemplateChild cell = cellWith({720, 720}, {1200, 800});
    pinch(cell, 2);
    cell.endPan(cell.photoRect().translated(5000, 5000));
    cell.addItem(CellPhoto("other.jpg", quarters({600, 400})));
    cell.layOut({0, 0, 600, 600}, 0, 16);
    EXPECT_EQ(cell.photoRect(), QRectF(0, 0, 900, 600));
}

TEST(TemplateChild, ThePhotoCoversTheCellAfterAnySequenceOfGestures) {
    std::mt19937 random(7); // NOLINT: the same sequence on every run
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    TemplateChild cell = cellWith({720, 720}, {60, 25});
    for (int step = 0; step < 2000; ++step) {
        switch (random() % 4) {
        case 0: cell.rotater(); break;
        case 1: pinch(cell, between(0.2, 2.5)); break;
        case 2: cell.endPan(cell.photoRect().translated(between(-900, 900), between(-900, 900))); break;
        default: cell.layOut({between(0, 99), 40, between(90, 1536), between(90, 1536)}, 0, between(0, 60));
        }
        ASSERT_TRUE(cell.photoRect().adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(cell.rect())) << "step " << step;
    }
}

} // namespace
