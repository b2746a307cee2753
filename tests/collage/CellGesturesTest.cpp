#include "collage/canvas/CellGestures.h"
#include "collage/Layouts.h"

#include <random>

namespace {

bool covers(const QRectF& photo, const QRectF& cell) {
    return photo.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(cell);
}

/// Four cells of 720 units, the first holding a wide photo that is shown 1080 units wide, so it pans 180 each way.
struct Collage {
    Collage() {
        Clock::hold();
        layout.select(addPhoto(layout, quarters({1200, 800})));
    }

    const TemplateChild& first() const { return layout.cells().front(); }

    Template layout{layoutFor(4)};
    CellGestures gestures{layout};
};

struct Pan {
    const char* name;
    std::vector<QPointF> steps;
    /// Where the photo stands at the end, from where it started.
    QPointF moved;
};

std::vector<QPointF> repeated(QPointF step, int times) {
    return std::vector<QPointF>(times, step);
}

std::vector<QPointF> operator+(std::vector<QPointF> steps, const std::vector<QPointF>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// Along each axis the photo goes with the finger or stays: it never jumps ahead of it or moves against it, and the
// cell stays covered.
TEST(CellGestures, APhotoGoesWithTheFingerOrStaysAndNeverBaresItsCell) {
    const Pan pans[] = {
        {"a short step after a refused one", repeated({13, 0}, 14) + std::vector<QPointF>{{5, 0}}, {174, 0}},
        {"a step back after a push short of the lift",
         repeated({12, 0}, 15) + repeated({11, 0}, 2) + std::vector<QPointF>{{-1, 0}},
         {179, 0}},
        {"a diagonal step of a photo with no room to go down", {{20, 6}}, {20, 0}},
        {"a mouse that moves one axis at a time", repeated({1, 0}, 3) + std::vector<QPointF>{{0, 1}, {1, 0}}, {4, 0}},
    };
    for (const Pan& pan : pans) {
        Collage collage;
        const TemplateChild& cell = collage.first();
        const auto shown = [&] { return collage.gestures.shownRect(cell); };
        const QPointF start = shown().topLeft();
        QPointF pointer = cell.rect().center();
        for (const QPointF step : pan.steps) {
            const QPointF before = shown().topLeft();
            collage.gestures.onBitmapMove(pointer += step, step);
            const QPointF moved = shown().topLeft() - before;
            for (const auto& [went, asked] : {std::pair(moved.x(), step.x()), std::pair(moved.y(), step.y())})
                EXPECT_TRUE(went == 0 || went == asked) << pan.name << ": moved " << went << " for " << asked;
            EXPECT_TRUE(covers(shown(), cell.rect())) << pan.name << ": " << testing::PrintToString(shown());
        }
        EXPECT_EQ(shown().topLeft() - start, pan.moved) << pan.name;
        EXPECT_FALSE(collage.gestures.openedDragDrop()) << pan.name;
    }
}

// A step that moves the photo ends a push, so stray steps of a long pan never add up to a lift.
TEST(CellGestures, APhotoLiftsAfterMoreThan24UnitsOfRefusedPushInARow) {
    Collage collage;
    QPointF pointer = collage.first().rect().center();
    const auto pushes = [&](QPointF step, int times) {
        for (int time = 0; time < times; ++time)
            collage.gestures.onBitmapMove(pointer += step, step);
        return collage.gestures.openedDragDrop();
    };
    EXPECT_FALSE(pushes({12, 0}, 15));
    EXPECT_FALSE(pushes({11, 0}, 2));
    EXPECT_FALSE(pushes({-1, 0}, 1));
    EXPECT_FALSE(pushes({1, 0}, 1));
    EXPECT_FALSE(pushes({12, 0}, 2));
    EXPECT_TRUE(pushes({1, 0}, 1));
}

// Pans, drags, drops and pinches of any size and direction, on photos of any shape, each begun at any moment of the
// slide that ends the gesture before.
TEST(CellGestures, EveryPhotoCoversItsCellAtEveryStepOfAnySequenceOfGestures) {
    Collage collage;
    Template& layout = collage.layout;
    CellGestures& gestures = collage.gestures;
    addPhoto(layout, quarters({80, 120}));
    addPhoto(layout, quarters({60, 25}));
    std::mt19937 random(11); // NOLINT: the same sequence on every run
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyStep = [&] {
        const double size = random() % 5 == 0 ? 300 : 30;
        switch (random() % 3) {
        case 0: return QPointF(between(-size, size), 0);
        case 1: return QPointF(0, between(-size, size));
        default: return QPointF(between(-size, size), between(-size, size));
        }
    };
    const auto everyCellIsCovered = [&] {
        return std::ranges::all_of(layout.cells(), [&](const TemplateChild& each) {
            return !each.showsPhoto() || covers(gestures.shownRect(each), each.rect());
        });
    };

    for (int gesture = 0; gesture < 1500; ++gesture) {
        std::vector<const TemplateChild*> filled;
        for (const TemplateChild& each : layout.cells())
            if (each.showsPhoto())
                filled.push_back(&each);
        const TemplateChild& held = *filled.at(random() % filled.size());
        layout.select(held.photo()->id);
        switch (random() % 5) {
        case 0: layout.changeGap(between(0, 60)); break;
        case 1: layout.change(held.photo()->id, &TemplateChild::rotater); break;
        case 2:
            for (int step = random() % 4; step >= 0; --step)
                gestures.transformIt(between(0.5, 2));
            gestures.transformEnd();
            Clock::advance(300);
            break;
        default: {
            QPointF pointer = held.rect().center();
            for (int step = random() % 40; step >= 0; --step) {
                const QPointF by = anyStep();
                gestures.onBitmapMove(pointer += by, by);
                ASSERT_TRUE(everyCellIsCovered()) << "gesture " << gesture << ", step " << step;
            }
            if (random() % 2 == 0)
                gestures.onBitmapMove({between(-200, 1736), between(-200, 1736)}, {});
            gestures.panEnd();
        }
        }
        Clock::advance(static_cast<int>(random() % 400));
        ASSERT_TRUE(everyCellIsCovered()) << "gesture " << gesture;
    }
}

} // namespace
