/*
 * These journeys change a collage, mostly after saving it, and check whether leaving then raises
 * the question about unsaved work. The fixture builds a collage, finds its sticker and text by
 * item type, and walks back to the start screen, where one more step either quits the app or is
 * held up by the question. Two tests also compare render() with the picture at the save, which
 * ties the question to a visible difference. The last test follows a separate question, asked when
 * a smaller layout would leave photos out.
 */
#include "CollageJourney.h"

namespace {

class UnsavedCollage : public CollageJourney {
protected:
    /// Whether the question about unsaved work shows, as it reads when the window is closed or otherwise.
    bool asks() const { return sees(qtTrId("unsaved_changes")) || sees(qtTrId("quit_unsaved_changes")); }

    /// Four photos, a text over the first and a sticker over the last.
    void openFullCollage() {
        openCollageWith({"red.png", "green.png", "blue.png", "yellow.png"});
        addText("Summer");
        addSticker();
        dragOnCanvas(sticker().center(), bottomRight);
    }

    // Both look their item up afresh on each call, so a point taken before a drag no longer fits
    // after it.
    QRectF sticker() { return boundsOfFirst<GoodieItem>(); }
    QRectF text() { return boundsOfFirst<TextTool>(); }
    /// Where the sticker never covers the text.
    QPointF textCorner() { return text().topLeft() + QPointF(20, 20); }

    template <typename Item>
    QRectF boundsOfFirst() {
        // Searching by type gives the same item even after the stacking order has changed. An item
        // on its way out can still be in the array and is passed over; without a match the
        // rectangle is null.
        for (const auto& item : grid().items().layer().freeItemsArray()) {
            if (qobject_cast<const Item*>(item.get()) && !item->isLeaving())
                return item->bounds();
        }
        return {};
    }

    /// Steps back from wherever the collage is to the start screen, and then once more, which leaves the app.
    void leave() {
        // The limit of six steps keeps the test from hanging if the start screen never comes. The
        // back after the loop is the one that quits or raises the question.
        for (int steps = 0; steps < 6 && !sees("clickableBgGroup"); ++steps)
            back();
        back();
    }

    /// Answers that nothing goes, and takes the start screen back to the collage.
    void stay() {
        // A failed assertion in here ends only this helper; the calling test runs on.
        tap("Cancel");
        ASSERT_FALSE(device().hasQuit);
        tap("clickableBgGroup");
        ASSERT_EQ(shell().currentState(), ViewState::Collage);
    }

    void pickColourOfSticker() {
        tap("Color");
        tap(boundsOf("palette").center());
    }
};

} // namespace

TEST_F(UnsavedCollage, EveryChangeToATextOrAStickerAfterASaveAsksBeforeLeaving) {
    openFullCollage();
    // The order matters, as each change starts from what the one before it left. The move lays the
    // sticker partly over the text, without which sending it backward would show no difference,
    // and the deletions come last because the other changes need both items.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        // Half over the text, so that the order shows.
        {"moved", [&] { dragOnCanvas(sticker().center(), text().topRight()); }},
        {"turned and scaled",
         [&] {
             tapCanvas(sticker().center());
             const QPointF handle = boundsOf("bottomRightCircle").center();
             drag(handle, handle + QPointF(30, -20));
         }},
        {"recoloured",
         [&] {
             tapCanvas(sticker().center());
             pickColourOfSticker();
         }},
        {"flipped",
         [&] {
             tapCanvas(sticker().center());
             tap("Flip");
             tap("Flip vertically");
         }},
        {"restyled",
         [&] {
             tapCanvas(textCorner());
             tap("Font");
             tap("Pacifico");
         }},
        {"sent behind the text",
         [&] {
             tapCanvas(sticker().center());
             tap("Arrange");
             tap("Send backward");
         }},
        {"text deleted",
         [&] {
             tapCanvas(textCorner());
             tap("More");
             tap("Delete");
         }},
        {"sticker deleted",
         [&] {
             tapCanvas(sticker().center());
             tap("Delete");
         }},
    };
    for (const auto& [change, make] : changes) {
        // Saving again in every round makes the question depend on this one change alone.
        saveToGallery();
        const Image saved = render();
        make();
        // A tap that missed its target would leave the picture as it was, and the test stops here
        // instead of blaming the question.
        ASSERT_NE(render(), saved) << change << " changes what a save would hold";
        leave();
        EXPECT_TRUE(asks()) << change;
        stay();
    }
    // The last two changes must each have removed their own item, which leaves the layer empty.
    EXPECT_FALSE(grid().items().layer().hasItems());
}

TEST_F(UnsavedCollage, WhatChangesNothingAfterASaveLeavesWithoutAQuestion) {
    openFullCollage();
    saveToGallery();
    const Image saved = render();

    // A press that moves nothing, a selected cell, and a visit to the editor and back by each of its ways.
    tapCanvas(sticker().center());
    tapCanvas(text().center());
    back();
    tapCanvas(topRight);
    tap("Home");
    tap("editorButton");
    pickPhotos(*this, {"quarters.png"});
    ASSERT_TRUE(eventually([&] { return shell().currentState() == ViewState::PhotoEditor; }));
    tap("Home");
    tap("Collage Maker");
    ASSERT_TRUE(eventually([&] { return !grid().isBusy(); }));
    tapCanvas(bottomLeft);
    ASSERT_TRUE(comesToSee("photoEditorButton"));
    tap("photoEditorButton");
    ASSERT_TRUE(eventually([&] { return shell().currentState() == ViewState::PhotoEditor; }));
    tap("Done");
    ASSERT_TRUE(eventually([&] { return shell().currentState() == ViewState::Collage; }));
    ASSERT_TRUE(eventually([&] { return !grid().isBusy(); }));
    // A text that was never written, moved about.
    tap("Text");
    tap("Write");
    tap("Add text");
    tap("Done");
    // The text just added is taken to be the last in the array. It has bounds to drag by although
    // it adds nothing to the picture, so the render still equals the saved one.
    const QRectF unwritten = grid().items().layer().freeItemsArray().back()->bounds();
    dragOnCanvas(unwritten.center(), unwritten.center() + QPointF(40, 30));
    EXPECT_EQ(render(), saved);

    // With no question in the way, the extra back in leave() quits the app.
    leave();
    EXPECT_FALSE(asks());
    EXPECT_TRUE(device().hasQuit);
}

// The counterpart to the visit above that ended in "Done" without an edit: here the photo comes
// back grey.
TEST_F(UnsavedCollage, APhotoEditedOnItsVisitToTheEditorIsAChange) {
    openCollageWith({"red.png", "green.png"});
    saveToGallery();
    tapCanvas(topLeft);
    ASSERT_TRUE(comesToSee("photoEditorButton"));
    editSelectedPhotoToGrey();
    leave();
    EXPECT_TRUE(asks());
}

TEST_F(UnsavedCollage, ALayoutWithTooFewCellsAsksBeforeItDropsPhotos) {
    openCollageWith({"red.png", "green.png", "blue.png"});
    // The two backs leave the category and then the list of layouts. They would dismiss a question
    // instead, so this serves only choices that raise none.
    const auto choose = [this](const QString& category, const QString& layout) {
        tap("Layouts");
        tap(category);
        tap(layout);
        back();
        back();
    };
    // The member itself is the predicate: a cell counts when its photo tests as true.
    const auto photos = [this] { return std::ranges::count_if(grid().layout().cells(), &TemplateChild::photo); };

    choose("3 Photos", "template7");
    EXPECT_FALSE(asks()) << "every photo finds a cell";
    ASSERT_EQ(grid().layout().cells().size(), 3);

    // The found tile is used without a check, so its category has to be open at the time.
    const auto outlined = [this](const QString& tile) { return find(tile)->property("selected").toBool(); };
    // Cancelling and stepping back are two ways to say no, and both must leave layout, photos and
    // outline untouched.
    for (const auto& refuse : std::vector<std::function<void()>>{[this] { tap("Cancel"); }, [this] { back(); }}) {
        tap("Layouts");
        tap("3 Photos");
        EXPECT_TRUE(outlined("template7"));
        back();
        tap("2 Photos");
        tap("template1");
        // Three photos in two cells leave one out; the single cell of the layout chosen further
        // down leaves out two.
        ASSERT_TRUE(asksInFront(qtTrId("layout_leaves_out_photos", 1)));
        refuse();
        EXPECT_FALSE(sees(qtTrId("layout_leaves_out_photos", 1)));
        EXPECT_EQ(grid().layout().cells().size(), 3);
        EXPECT_EQ(photos(), 3);
        EXPECT_FALSE(outlined("template1")) << "the list shows the layout in use";
        back();
        back();
    }

    tap("Layouts");
    tap("1 Photo");
    tap("template106");
    ASSERT_TRUE(asksInFront(qtTrId("layout_leaves_out_photos", 2)));
    tap("OK");
    EXPECT_EQ(grid().layout().cells().size(), 1);
    EXPECT_EQ(photos(), 1);
    EXPECT_TRUE(outlined("template106"));
    back();
    back();

    // The saved picture holds the photos that go.
    choose("3 Photos", "template7");
    // After the one-cell layout a single photo remains, so two more are picked to fill the three
    // cells before saving.
    tapCanvas({768, 700});
    pickPhotos(*this, {"green.png", "blue.png"});
    ASSERT_TRUE(eventually([&] { return photos() == 3 && !grid().isBusy(); }));
    saveToGallery();
    // One photo goes again, but the save came after the last change, so nothing is asked.
    choose("2 Photos", "template1");
    EXPECT_FALSE(sees(qtTrId("layout_leaves_out_photos", 1)));
    EXPECT_EQ(photos(), 2);
}
