#include "collage/canvas/CellGestures.h"
#include "collage/Layouts.h"

#include <QLineF>
#include <random>

namespace {

constexpr double nearly = 1e-3;

bool covers(const QRectF& photo, const QRectF& cell) {
    return photo.adjusted(-nearly, -nearly, nearly, nearly).contains(cell);
}

double bareArea(const QRectF& photo, const QRectF& cell) {
    const QRectF shared = photo & cell;
    return cell.width() * cell.height() - shared.width() * shared.height();
}

/// Along each axis the photo goes with the finger, or toward it only until its edge meets the cell's, where a step
/// further would bare the cell. It never goes against the finger or past it, and never bares more of the cell.
testing::AssertionResult followsTheFinger(const QRectF& before, const QRectF& after, QPointF step, const QRectF& cell) {
    const auto along = [](double went, double asked, double start, double end, double cellStart, double cellEnd) {
        if (std::abs(went - asked) <= nearly)
            return true;
        const bool isWithin = asked > 0 ? -nearly <= went && went <= asked : asked <= went && went <= nearly;
        const bool isAtEdge = asked > 0 ? start >= cellStart - nearly && end >= cellEnd - nearly
                                        : start <= cellStart + nearly && end <= cellEnd + nearly;
        return isWithin && isAtEdge;
    };
    const QPointF went = after.topLeft() - before.topLeft();
    if (after.size() == before.size() &&
        along(went.x(), step.x(), after.left(), after.right(), cell.left(), cell.right()) &&
        along(went.y(), step.y(), after.top(), after.bottom(), cell.top(), cell.bottom()) &&
        bareArea(after, cell) <= bareArea(before, cell) + nearly)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a step of " << testing::PrintToString(step) << " took the photo from "
                                       << testing::PrintToString(before) << " to " << testing::PrintToString(after);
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

/// The two steps in turn, each this many times.
std::vector<QPointF> alternating(QPointF one, QPointF other, int times) {
    std::vector<QPointF> steps;
    for (int time = 0; time < times; ++time)
        steps.insert(steps.end(), {one, other});
    return steps;
}

std::vector<QPointF> operator+(std::vector<QPointF> steps, const std::vector<QPointF>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// Along each axis the photo goes with the finger, or up to its edge where the finger goes on past it: it never stops
// short of the edge, jumps ahead of the finger or moves against it, and the cell stays covered.
TEST(CellGestures, APhotoGoesWithTheFingerUpToItsEdgeAndNeverBaresItsCell) {
    const Pan pans[] = {
        {"a step past the edge, and a short one after it",
         repeated({13, 0}, 14) + std::vector<QPointF>{{5, 0}},
         {180, 0}},
        {"a step back after a push short of the lift",
         repeated({12, 0}, 15) + repeated({11, 0}, 2) + std::vector<QPointF>{{-1, 0}},
         {179, 0}},
        {"a diagonal step of a photo with no room to go down", {{20, 6}}, {20, 0}},
        {"a mouse that moves one axis at a time", repeated({1, 0}, 3) + std::vector<QPointF>{{0, 1}, {1, 0}}, {4, 0}},
        {"a sideways pan that wobbles up and down", alternating({6, 3}, {6, -3}, 14) + repeated({6, 0}, 1), {174, 0}},
    };
    for (const Pan& pan : pans) {
        Collage collage;
        const TemplateChild& cell = collage.first();
        const auto shown = [&] { return collage.gestures.shownRect(cell); };
        const QPointF start = shown().topLeft();
        QPointF pointer = cell.rect().center();
        collage.gestures.press(pointer);
        for (const QPointF step : pan.steps) {
            const QRectF before = shown();
            collage.gestures.onBitmapMove(pointer += step, step);
            EXPECT_TRUE(followsTheFinger(before, shown(), step, cell.rect())) << pan.name;
            EXPECT_TRUE(covers(shown(), cell.rect())) << pan.name << ": " << testing::PrintToString(shown());
        }
        EXPECT_EQ(shown().topLeft() - start, pan.moved) << pan.name;
        EXPECT_FALSE(collage.gestures.openedDragDrop()) << pan.name;
    }
}

// A step that moves the photo along an axis ends the push along it, so stray steps of a long pan never add up to a
// lift.
TEST(CellGestures, APhotoLiftsAfterMoreThan24UnitsOfRefusedPushInARow) {
    Collage collage;
    QPointF pointer = collage.first().rect().center();
    collage.gestures.press(pointer);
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

// The wide photo cannot go down at all. Where the finger heads for another cell, the travel that the photo could not
// follow lifts it, whatever the photo does across; travel that comes back cancels out, and so does a pan's drift.
TEST(CellGestures, ADragThatHeadsForAnotherCellLiftsAndAPanThatDriftsDoesNot) {
    const struct {
        const char* name;
        std::vector<QPointF> steps;
        /// The step that lifts the photo, counted from 1; 0 for none.
        size_t lifts;
    } drags[] = {
        {"straight down", repeated({0, 6}, 8), 5},
        {"down, with a touch's wobble to the sides", alternating({1, 6}, {-1, 6}, 4), 5},
        {"down and to the side, to the diagonal cell", repeated({-6, 6}, 8), 6},
        {"into the corner, where no axis can move", repeated({-180, 0}, 1) + repeated({-7, 7}, 3), 3},
        {"across, wobbling up and down", alternating({6, 12}, {6, -12}, 2), 0},
        {"across, drifting steadily down", repeated({-5, 1}, 30), 0},
        {"across, then down", repeated({-5, 1}, 10) + repeated({0, 6}, 8), 15},
        {"down and back up", repeated({0, 12}, 2) + repeated({0, -12}, 2) + repeated({0, 12}, 2), 0},
    };
    for (const auto& drag : drags) {
        Collage collage;
        QPointF pointer = collage.first().rect().center();
        collage.gestures.press(pointer);
        size_t lifted = 0;
        for (size_t step = 0; step < drag.steps.size() && !lifted; ++step) {
            collage.gestures.onBitmapMove(pointer += drag.steps[step], drag.steps[step]);
            lifted = collage.gestures.openedDragDrop() ? step + 1 : 0;
        }
        EXPECT_EQ(lifted, drag.lifts) << drag.name;
    }
}

// The finger moves the photo that it touches. A press on another photo selects it, as a tap would, and the same drag
// pans it, or lifts it out; one that lands on an empty cell or beside every cell moves no photo.
TEST(CellGestures, ADragMovesThePhotoOnWhichItsPressLanded) {
    const struct {
        const char* name;
        QPointF press;
        QPointF step;
        int times;
        /// The cell whose photo moves, counted from 0; -1 for none.
        int moves;
        bool lifts;
    } drags[] = {
        {"on the selected photo", {360, 392}, {5, 0}, 8, 0, false},
        {"on another photo, across", {1144, 392}, {-5, 0}, 8, 1, false},
        {"on another photo, down to the cell below it", {1144, 392}, {0, 12}, 8, 1, true},
        {"on an empty cell", {392, 1144}, {5, 0}, 8, -1, false},
        {"beside every cell", {10, 10}, {5, 5}, 20, -1, false},
    };
    for (const auto& drag : drags) {
        Collage collage;
        addPhoto(collage.layout, quarters({1200, 800}));
        const PhotoId selected = collage.layout.selectedPhoto();
        std::vector<QRectF> before;
        for (const TemplateChild& cell : collage.layout.cells())
            before.push_back(collage.gestures.shownRect(cell));

        QPointF pointer = drag.press;
        collage.gestures.press(pointer);
        for (int time = 0; time < drag.times; ++time)
            collage.gestures.onBitmapMove(pointer += drag.step, drag.step);

        const auto& cells = collage.layout.cells();
        for (size_t index = 0; index < cells.size(); ++index) {
            const bool moved = collage.gestures.shownRect(cells[index]) != before[index];
            EXPECT_EQ(moved, static_cast<int>(index) == drag.moves && !drag.lifts) << drag.name << ", cell " << index;
        }
        EXPECT_EQ(collage.layout.selectedItem(), drag.moves < 0 ? collage.layout.cellOf(selected) : &cells[drag.moves])
            << drag.name;
        EXPECT_EQ(collage.gestures.openedDragDrop(), drag.lifts) << drag.name;
        if (drag.lifts) {
            const PhotoId lifted = cells[drag.moves].photo()->id;
            collage.gestures.onBitmapMove({1144, 1144}, {});
            collage.gestures.panEnd();
            EXPECT_EQ(pathsIn(collage.layout), "photo.jpg - - photo.jpg") << drag.name;
            EXPECT_EQ(cells[3].photo()->id, lifted) << drag.name;
        }
    }
}

// Pressed as it slides back from a pinch, the photo is panned where it is seen, short of its cell, however far the
// finger heads for another cell, and it settles to cover its cell when the finger lifts.
TEST(CellGestures, APanBegunWhileAPinchedPhotoSlidesBackNeverLifts) {
    for (const QPointF step : {QPointF(0, 6), QPointF(6, 0), QPointF(6, 6), QPointF(-6, 0)}) {
        Collage collage;
        const TemplateChild& cell = collage.first();
        const auto shown = [&] { return collage.gestures.shownRect(cell); };
        for (int notch = 0; notch < 8; ++notch)
            collage.gestures.transformIt(1 / 1.15);
        collage.gestures.transformEnd();
        Clock::advance(16);
        ASSERT_LT(shown().height(), 0.5 * cell.rect().height());

        QPointF pointer = cell.rect().center();
        collage.gestures.press(pointer);
        const QRectF small = shown();
        for (int time = 0; time < 100; ++time) {
            collage.gestures.onBitmapMove(pointer += step, step);
            ASSERT_FALSE(collage.gestures.openedDragDrop()) << testing::PrintToString(step) << ", step " << time;
            ASSERT_EQ(shown().size(), small.size());
            ASSERT_TRUE(cell.rect().contains(shown())) << testing::PrintToString(step);
        }
        EXPECT_NE(shown(), small) << testing::PrintToString(step);
        collage.gestures.panEnd();
        Clock::advance(300);
        EXPECT_TRUE(covers(shown(), cell.rect())) << testing::PrintToString(step);
        EXPECT_EQ(pathsIn(collage.layout), "photo.jpg - - -");
    }
}

/// Scaled about the cell's centre by the factor, or left as it was: a pinch that begins never jumps.
testing::AssertionResult isPinchedAboutTheCentre(const QRectF& before, const QRectF& after, double factor,
                                                 QPointF centre) {
    const double scale = after.width() / before.width();
    const QPointF corner = centre + (before.topLeft() - centre) * scale;
    const bool isScaled = std::abs(scale - 1) < 1e-9 || std::abs(scale - factor) < 1e-9;
    if (isScaled && QLineF(corner, after.topLeft()).length() < nearly &&
        std::abs(after.height() - before.height() * scale) < nearly)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a pinch by " << factor << " took the photo from "
                                       << testing::PrintToString(before) << " to " << testing::PrintToString(after);
}

// Pans, drags, drops and pinches of any size and direction, on photos of any shape, each begun at any moment of the
// slide that ends the gesture before. ZOLVANI_GESTURES_SEED runs another sequence.
TEST(CellGestures, AnySequenceOfGesturesKeepsThePhotoWithTheFingerAndEveryCellCovered) {
    Collage collage;
    Template& layout = collage.layout;
    CellGestures& gestures = collage.gestures;
    addPhoto(layout, quarters({80, 120}));
    addPhoto(layout, quarters({60, 25}));
    const char* seedName = "ZOLVANI_GESTURES_SEED";
    const int seed = qEnvironmentVariableIsSet(seedName) ? qEnvironmentVariableIntValue(seedName) : 11;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed); // NOLINT: a sequence that can be run again
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyStep = [&] {
        const double size = random() % 5 == 0 ? 300 : 30;
        switch (random() % 3) {
        case 0: return QPointF(between(-size, size), 0);
        case 1: return QPointF(0, between(-size, size));
        default: return QPointF(between(-size, size), between(-size, size));
        }
    };

    for (int gesture = 0; gesture < 1500; ++gesture) {
        std::vector<const TemplateChild*> filled;
        for (const TemplateChild& each : layout.cells())
            if (each.showsPhoto())
                filled.push_back(&each);
        const TemplateChild& held = *filled.at(random() % filled.size());
        layout.select(held.photo()->id);
        const auto shown = [&] { return gestures.shownRect(held); };
        switch (random() % 5) {
        case 0: layout.changeGap(between(0, 60)); break;
        case 1: layout.change(held.photo()->id, &TemplateChild::rotater); break;
        case 2:
            for (int step = random() % 4; step >= 0; --step) {
                const double factor = between(0.5, 2);
                const QRectF before = shown();
                gestures.transformIt(factor);
                ASSERT_TRUE(isPinchedAboutTheCentre(before, shown(), factor, held.rect().center()))
                    << "gesture " << gesture << ", step " << step;
            }
            gestures.transformEnd();
            break;
        default: {
            QPointF pointer = held.rect().center();
            gestures.press(pointer);
            for (int step = random() % 40; step >= 0; --step) {
                const QPointF by = anyStep();
                const QRectF before = shown();
                const bool pans = !gestures.openedDragDrop();
                gestures.onBitmapMove(pointer += by, by);
                if (pans) {
                    ASSERT_TRUE(followsTheFinger(before, shown(), by, held.rect()))
                        << "gesture " << gesture << ", step " << step;
                } else {
                    ASSERT_EQ(shown(), before) << "gesture " << gesture << ", step " << step;
                }
            }
            if (random() % 2 == 0)
                gestures.onBitmapMove({between(-200, 1736), between(-200, 1736)}, {});
            gestures.panEnd();
        }
        }
        Clock::advance(static_cast<int>(random() % 400));
        // Only the photo that was held may still be on its way back.
        for (const TemplateChild& each : layout.cells()) {
            if (!each.showsPhoto())
                continue;
            ASSERT_TRUE(covers(each.photoRect(), each.rect())) << "gesture " << gesture;
            if (&each != &held) {
                ASSERT_EQ(gestures.shownRect(each), each.photoRect()) << "gesture " << gesture;
            }
        }
    }
}

} // namespace
