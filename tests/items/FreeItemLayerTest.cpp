/*
 * Drives the layer as a user would: stickers and texts are inserted, a tap makes one the active
 * item, and the layer's actions then work on that item. The fixture holds the clock, so a
 * deletion's fade moves on only when a test advances it. Results are read from the order of the
 * items, the signals sent and the flattened picture.
 */
#include "LayerTest.h"

#include <QSignalSpy>

using ItemLayer = LayerTest;

TEST_F(ItemLayer, AnItemStepsPastTheNearestOneThatOverlapsItOrGoesAllTheWay) {
    stickerAt({0, 0});
    const GoodieItem& moved = stickerAt({50, 50});
    stickerAt({400, 0});
    stickerAt({90, 0});
    stickerAt({400, 200});
    stickerAt({400, 250});
    // This point lies left of the sticker at 90 and below the one at 0, so the tap can only reach
    // the moved one, though a later sticker overlaps it.
    tap({55, moved.bounds().bottom() - 1});

    // Going forward from index 1, the sticker at (400, 0) does not overlap and is passed over, so
    // the first step lands just past the one at (90, 0), at 3. Nothing above overlaps after that,
    // so the next step goes to the top, and a further one changes nothing. The way back mirrors
    // this: 2, just beneath the same sticker, then 0.
    for (const int index : {3, 5, 5}) {
        layer.transformToolForward();
        EXPECT_EQ(layer.getFreeChildIndex(moved), index);
    }
    for (const int index : {2, 0, 0}) {
        layer.transformToolBackward();
        EXPECT_EQ(layer.getFreeChildIndex(moved), index);
    }
    tap({95, 55});
    EXPECT_EQ(handles.dispObj(), &moved) << "it can still be taken hold of behind the others";
}

TEST_F(ItemLayer, ANewStickerIsNotActiveAndNeverLooksSmallerThanAtZoomOne) {
    // Below zoom 1 the scale is divided by the zoom, 0.4 / 0.5 = 0.8, so the sticker looks as
    // large as at zoom 1. From zoom 1 up the preset's scale is used as it is.
    for (const auto& [zoom, scale] : {std::pair{0.5, 0.8}, {1, 0.4}, {2, 0.4}}) {
        layer.setZoom(zoom);
        EXPECT_DOUBLE_EQ(layer.insertGoodies({.item = "emo1", .scaleFactor = 0.4}).placement().scale, scale);
    }
    EXPECT_EQ(handles.dispObj(), nullptr);
}

TEST_F(ItemLayer, AStickersCopyTakesEverythingButTheFlips) {
    GoodieItem& source = stickerAt({});
    source.setPlacement({.position = {200, 100}, .scale = 0.5, .rotation = 30});
    source.setLook({.opacity = 0.4, .color = 0x123456, .flips = Qt::Horizontal});
    tap(source.centre());
    layer.copyGoodie();

    const auto& copy = dynamic_cast<const GoodieItem&>(*layer.freeItemsArray().at(1));
    EXPECT_EQ(copy.bounds(), source.bounds().translated(5, 5));
    EXPECT_EQ(copy.look().opacity, 0.4);
    EXPECT_EQ(copy.look().color, 0x123456U);
    EXPECT_FALSE(copy.look().flips);
    // The source stays the active item, so copying again would copy it and not the copy.
    EXPECT_EQ(handles.dispObj(), &source);
}

TEST_F(ItemLayer, AnItemThatIsFadingOutTakesNoActionAndIsInNoResult) {
    const QSignalSpy deletions(&layer, &FreeItemLayer::goodieDeleted);
    // Taken before the sticker is added, as the picture that must come back while it is still
    // fading.
    const Image bare = flattened();
    const QPointF middle = stickerAt({100, 100}).centre();
    tap(middle);
    layer.deleteItem();
    Clock::advance(100);

    // The fade has begun but not ended. A second deletion or a copy that got through here would
    // show below as a second signal or as an item left over.
    tap(middle);
    layer.deleteItem();
    layer.copyGoodie();
    EXPECT_FALSE(layer.hasItems());
    EXPECT_EQ(flattened(), bare);

    Clock::advance(1000);
    EXPECT_EQ(layer.goodieItemscount(), 0);
    EXPECT_EQ(deletions.size(), 1);
}

TEST_F(ItemLayer, ClearingCallsOffADeletionAndADrag) {
    const QSignalSpy deletions(&layer, &FreeItemLayer::textDeleted);
    layer.insertText("Gone", {});
    // A new text is active at once, unlike a new sticker, so it can be deleted without a tap.
    layer.deleteItem();
    // The press is not released, so the layer is cleared with both a drag in hand and a fade under
    // way. The later drag and the advanced clock would set off whichever of them was still alive.
    layer.press(stickerAt({300, 200}).centre());
    layer.clearFreeItem();
    handles.dragTo({0, 0});
    Clock::advance(1000);
    EXPECT_EQ(deletions.size(), 0);
    EXPECT_FALSE(handles.isShown());
}

TEST_F(ItemLayer, ChangesToATextThatStaysOutOfPicturesAreNoEdits) {
    layer.leaveOutOfPictures([](const FreeItem& item) {
        const auto* text = qobject_cast<const TextTool*>(&item);
        return text && text->text() == "Write here";
    });
    const QSignalSpy edits(&layer, &FreeItemLayer::edited);
    TextTool& text = layer.insertText("Write here", {});
    drag(text.centre(), text.centre() + QPointF(40, 20));
    layer.changeTextProperties("Write here", {.fontColor = 0xFF0000});
    EXPECT_EQ(edits.size(), 0);
    EXPECT_FALSE(layer.hasItems());

    // Counts the signals that one change sends. A change is an edit if the text is in the picture
    // before it or after it, so both writing over the placeholder and returning to it count once,
    // and deleting the placeholder does not count.
    const auto editsAfter = [&](const std::function<void()>& change) {
        const qsizetype before = edits.size();
        change();
        return edits.size() - before;
    };
    EXPECT_EQ(editsAfter([&] { layer.changeTextProperties("Hello", {}); }), 1) << "written";
    EXPECT_EQ(editsAfter([&] { layer.changeTextProperties("Write here", {}); }), 1) << "unwritten again";
    EXPECT_EQ(editsAfter([&] { layer.deleteItem(); }), 0) << "gone, as it was from the picture";
}
