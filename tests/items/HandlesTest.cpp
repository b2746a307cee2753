/*
 * Presses go in through the layer, which finds the item or handle beneath them, and the drag then
 * goes on through the handles until the release. The tests read the outcome from the item's
 * placement and bounds: moved by its body, or turned and scaled about its centre by the corner
 * handle.
 */
#include "LayerTest.h"

#include <QLineF>
#include <QSignalSpy>

using Handles = LayerTest;

TEST_F(Handles, ADragKeepsTheGripAndOnlyAPressOnAnItemIsAnnounced) {
    const QSignalSpy presses(&handles, &QuzTransformManager::boundingmousedown);
    const GoodieItem& sticker = stickerAt({100, 100});
    // The pointer travels by (200, -50), and so does the sticker, from (100, 100) to (300, 50).
    // Its corner does not jump to the pointer.
    drag({101, 102}, {301, 52});
    EXPECT_EQ(sticker.placement().position, QPointF(300, 50));
    handles.dragTo({0, 0});
    EXPECT_EQ(sticker.placement().position, QPointF(300, 50)) << "the finger has lifted";

    // Neither the handle nor bare canvas counts as a press on an item, so the one signal is that
    // of the drag above. The press on bare canvas also leaves the sticker active.
    layer.press(handles.handle());
    layer.press({10, 390});
    EXPECT_EQ(presses.size(), 1);
    EXPECT_EQ(handles.dispObj(), &sticker);
}

TEST_F(Handles, TheCornerFollowsThePointerAllRoundTheCentre) {
    const TextTool& text = layer.insertText("Round", {});
    const QPointF centre = text.centre();
    // The press is off the handle's middle, yet the corner goes to the pointer itself and does not
    // keep that offset, as a drag of the body would.
    layer.press(handles.handle() + QPointF(20, 20));
    // The four axes are among these.
    for (const QPointF reach : {QPointF(0, 90), {-70, 70}, {-200, 0}, {0, -50}, {30, -1}, {120, 0}, {0, 90}}) {
        handles.dragTo(centre + reach);
        EXPECT_LT(QLineF(handles.handle(), centre + reach).length(), 1e-6) << reach.x() << ", " << reach.y();
        EXPECT_LT(QLineF(text.centre(), centre).length(), 1e-6);
        EXPECT_LE(std::abs(text.placement().rotation), 180);
    }

    // On the centre the pointer gives no direction, so the last rotation is kept, and the scale
    // stops at 0.1 instead of reaching zero.
    const double rotation = text.placement().rotation;
    handles.dragTo(centre);
    EXPECT_EQ(text.placement().rotation, rotation);
    EXPECT_EQ(text.placement().scale, 0.1);
}

TEST_F(Handles, TheHandlesReachIsTheSameOnTheScreenAtEveryZoom) {
    layer.insertText("Zoom", {});
    layer.setZoom(2);
    EXPECT_TRUE(layer.takesPressAt(handles.handle() + QPointF(19, 0)));
    EXPECT_FALSE(layer.takesPressAt(handles.handle() + QPointF(21, 0)));
}

TEST_F(Handles, ATextStopsGrowingAt4000UnitsAndStaysOnItsCentre) {
    const TextTool& text = layer.insertText("Far too large", {});
    const QPointF centre = text.centre();
    drag(handles.handle(), centre + (handles.handle() - centre) * 100);
    EXPECT_NEAR(text.bounds().width(), 4000, 0.01);
    EXPECT_LT(QLineF(text.centre(), centre).length(), 1e-6);

    // Longer wording at the same scale would pass the limit, so a restyle has to apply it again.
    layer.changeTextProperties("Far too large, and longer still", {});
    EXPECT_NEAR(text.bounds().width(), 4000, 0.01);
}
