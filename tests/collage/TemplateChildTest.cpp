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

// Each axis goes as far as the photo covers the cell, and what it cannot take is handed back with its sign. A photo
// that is shown short of the cell, as it slides back from a pinch, goes on where it bares no more of it.
TEST(TemplateChild, APanGoesAsFarAsTheCellStaysCoveredAndHandsBackTheRest) {
    const TemplateChild cell = cellWith({720, 720}, {1200, 800});
    const QRectF centred = cell.photoRect();
    const struct {
        QRectF photo;
        QPointF step;
        QPointF moved;
        QPointF dropped;
    } pans[] = {
        {centred, {180, 50}, {180, 0}, {0, 50}},
        {centred, {181, -50}, {180, 0}, {1, -50}},
        {centred, {-200.5, 0}, {-180, 0}, {-20.5, 0}},
        {centred.translated(-180, 0), {-1, 1}, {0, 0}, {-1, 1}},
        {centred.translated(210, 0), {10, 0}, {0, 0}, {10, 0}},
        {centred.translated(210, 0), {-50, 0}, {-50, 0}, {0, 0}},
        {{100, 100, 600, 600}, {-150, 50}, {-100, 20}, {-50, 30}},
        {{-10, 20, 600, 900}, {5, 30}, {5, 0}, {0, 30}},
    };
    for (const auto& pan : pans) {
        const TemplateChild::Pan went = cell.panned(pan.photo, pan.step);
        EXPECT_EQ(went.photo, pan.photo.translated(pan.moved)) << testing::PrintToString(pan.step);
        EXPECT_EQ(went.dropped, pan.dropped) << testing::PrintToString(pan.step);
    }
}

// A pan begun while a pinch slid back moved the photo at the size that it was shown at.
TEST(TemplateChild, APanEndedAtAnotherZoomKeepsWhatLayAtTheCellsCentre) {
    TemplateChild cell = cellWith({720, 720}, {1200, 800});
    cell.endPan({-800, -360, 2160, 1440});
    EXPECT_EQ(cell.photoRect(), QRectF(-220, 0, 1080, 720));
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
