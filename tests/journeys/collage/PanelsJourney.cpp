#include "CollageJourney.h"

#include <QFileInfo>
#include <QLineF>

namespace {

class CollagePanels : public CollageJourney {
protected:
    bool showsCategories() { return sees("Categories") && !app().collage().panels()->isToolOpen(); }

    /// The picture of the collage help's finger group, whose label may hang below a short cell.
    bool showsFingerOverTheSelectedCell() {
        const QRectF finger = boundsOf("fingergroup");
        const QRectF picture(finger.topLeft(), QSizeF(finger.width(), stage().gLength().w(148)));
        return boundsOf("selectedCell").contains(picture);
    }
};

TEST_F(CollagePanels, SpacingAndRoundnessAreSavedAndTheSpacingOutlivesALayout) {
    openCollageWith({"blue.png"});
    tap("Adjust");
    slide("spacingSlider", 40);
    slide("roundnessSlider", 100);
    EXPECT_THAT(seenAt({160, 160}), ColourNear(255, 255, 255));
    back();

    // A circle of 648 at 80.
    const Image saved = saveToGallery();
    EXPECT_THAT(saved.pixel(70, 404), ColourNear(255, 255, 255));
    EXPECT_THAT(saved.pixel(92, 404), ColourNear(0, 0, 255));
    EXPECT_THAT(saved.pixel(164, 164), ColourNear(255, 255, 255));
    EXPECT_THAT(saved.pixel(188, 188), ColourNear(0, 0, 255));

    tap("Layouts");
    tap("1 Photo");
    tap("template105");
    EXPECT_EQ(grid().layout().cells().front().rect(), QRectF(80, 80, 1376, 1376));
}

TEST_F(CollagePanels, WithoutSpacingNoThreadOfBackgroundShowsOnTheScreen) {
    openCollageWith({"blue.png", "red.png", "green.png", "yellow.png"});
    tap("Adjust");
    drag(boundsOf(*reach("spacingSlider").findChild<QQuickItem*>("thumb")).center(),
         {0, boundsOf("spacingSlider").y()});
    const QImage screen = screenshot();
    const QRect canvas = grid().area().toRect();
    for (int x = canvas.left(); x <= canvas.right(); ++x)
        ASSERT_LT(qBlue(screen.pixel(x, canvas.bottom())), 10) << x;
}

TEST_F(CollagePanels, WithoutSpacingTheSavedCollageShowsWhatTheScreenShows) {
    // No photo has any blue, and the background is white: blue anywhere is a thread of background. The photos reach
    // the cells through JPEG copies, which leave a trace of blue.
    const std::vector<QRgb> colours{0xFF0000, 0x00FF00, 0xFFFF00, 0x800000, 0x008000, 0x808000, 0xFF8000, 0x40C000};
    QStringList names;
    for (size_t i = 0; i < colours.size(); ++i)
        names << QFileInfo(putInGallery(flat({90 + 20 * int(i), 120}, colours[i]), QString("flat%1.png").arg(i)))
                     .fileName();
    openCollage(desktop());
    tap("Layouts");
    tap("8 Photos");
    tap("template91");
    back();
    back();
    tapCanvas(grid().layout().cells().front().rect().center());
    pickPhotos(*this, names);
    tap("Adjust");
    drag(boundsOf(*reach("spacingSlider").findChild<QQuickItem*>("thumb")).center(),
         {0, boundsOf("spacingSlider").y()});
    back();
    ASSERT_EQ(grid().layout().properties().gap, 0);
    const auto blueIn = [](const QRgb* begin, const QRgb* end) {
        return std::count_if(begin, end, [](QRgb pixel) { return qBlue(pixel) > 16; });
    };
    const Image picture = render();
    ASSERT_THAT(picture, HasSize(1536, 1536));
    EXPECT_EQ(blueIn(picture.row(0), picture.row(picture.height())), 0);

    // The render has ended the selection, and with it the blue frame.
    keepScreenshot("collage-without-spacing");
    const QImage screen = screenshot();
    const QRect canvas = stage().topLayer()->mapRectToScene(grid().area()).toRect();
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        ASSERT_EQ(blueIn(row + canvas.left(), row + canvas.right() + 1), 0) << y;
    }
    const Image saved = saveToGallery();
    for (const TemplateChild& cell : grid().layout().cells()) {
        const QPoint middle = cell.rect().center().toPoint();
        const QRgb seen = seenAt(middle);
        EXPECT_THAT(saved.pixel(middle.x(), middle.y()), ColourNear(qRed(seen), qGreen(seen), qBlue(seen)));
    }
}

TEST_F(CollagePanels, ATextThatWasNeverWrittenStaysOutOfTheSavedCollage) {
    openCollageWith({"blue.png"});
    const Image without = render();
    // The saved picture is a JPEG, which keeps the brightness of every pixel but blurs colour at the cells' edges.
    const auto changedFromWithout = [&](const Image& saved) {
        int changed = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                changed += std::abs(qGray(saved.pixel(x, y)) - qGray(without.pixel(x, y))) > 48;
        return changed;
    };
    addText("");
    ASSERT_EQ(grid().items().layer().freeItemsArray().size(), 1);
    EXPECT_EQ(changedFromWithout(saveToGallery()), 0) << "the stand-in is not drawn";
}

TEST_F(CollagePanels, ATallPanelLeavesTheWholeCollageInViewAboveIt) {
    openCollageWith({"blue.png"});
    const auto panelTop = [&] { return app().collage().panels()->animationcls()->property("headerY").toDouble(); };
    const auto isAbovePanel = [&] { return grid().area().top() >= 0 && grid().area().bottom() <= panelTop(); };
    tap("Layouts");
    const QRectF withStrip = grid().area();
    tap("4 Photos");
    keepScreenshot("collage-tall-panel");
    EXPECT_TRUE(isAbovePanel()) << grid().area().bottom() << " " << panelTop();
    EXPECT_EQ(grid().area().size(), withStrip.size());

    // A tall layout is reduced to the room, and has it back when the panel closes.
    back();
    EXPECT_EQ(grid().area(), withStrip);
    tap("1 Photo");
    tap("template107");
    keepScreenshot("collage-tall-panel-portrait");
    EXPECT_TRUE(isAbovePanel()) << grid().area().bottom() << " " << panelTop();
    const double reduced = grid().zoom();
    back();
    EXPECT_GT(grid().zoom(), reduced + 0.05);
    EXPECT_TRUE(isAbovePanel());
    back();
    EXPECT_GT(grid().area().height(), withStrip.height());
}

TEST_F(CollagePanels, ALayoutChangeCarriesPhotosTextAndStickers) {
    openCollageWith({"blue.png", "green.png"});
    const Image bare = render();
    addText("Summer");
    addSticker();
    EXPECT_NE(render(), bare);
    const QRectF text = itemBounds(0);
    const QRectF sticker = itemBounds(1);
    EXPECT_EQ(text.topLeft(), QPointF(384, 384));

    tap("Layouts");
    tap("1 Photo");
    tap("template106");
    tap("OK");
    EXPECT_EQ(itemBounds(0), text);
    EXPECT_EQ(itemBounds(1), sticker);
    const Image picture = render();
    ASSERT_THAT(picture, HasSize(1536, 1152));
    EXPECT_THAT(picture.pixel(1450, 1100), ColourNear(0, 0, 255));
    const QPoint middle = sticker.center().toPoint();
    EXPECT_THAT(picture.pixel(middle.x(), middle.y()), testing::Not(ColourNear(0, 0, 255)));
}

TEST_F(CollagePanels, APatternThenNoColourThenAColour) {
    openCollageWith({"blue.png"}, DeviceProfile::ios());
    tap("Background");
    tap("Polka Dots");
    tap("polkadots1");
    const Image patterned = render();
    EXPECT_FALSE(std::equal(patterned.row(900), patterned.row(1200), patterned.row(900) + 1));
    back();
    EXPECT_TRUE(sees("Polka Dots"));

    tap("Color");
    tap("No color");
    back();
    EXPECT_TRUE(showsCategories());
    const Image saved = saveToGallery();
    EXPECT_EQ(qAlpha(saved.pixel(bottomRight.x(), bottomRight.y())), 0);
    EXPECT_THAT(saved.pixel(topLeft.x(), topLeft.y()), ColourNear(0, 0, 255));

    tap("Background");
    tap("Color");
    tap("#C53B2E");
    EXPECT_THAT(seenAt({768, 1000}), ColourNear(0xC5, 0x3B, 0x2E));
    EXPECT_EQ(render().pixel(bottomRight.x(), bottomRight.y()), 0xFFC53B2E);
}

TEST_F(CollagePanels, APressOnAnItemOpensItsToolFromAnywhere) {
    openCollageWith({"blue.png"}, DeviceProfile::android());
    addSticker();
    dragOnCanvas(itemBounds(0).center(), bottomRight);
    EXPECT_EQ(app().collage().settingsState(), SettingsState::GoodieSettings);
    EXPECT_FALSE(sees("selectedCell"));
    tap("backButton");
    EXPECT_TRUE(showsCategories());
    EXPECT_FALSE(sees("bottomRightCircle"));

    addText("Summer");
    tap("Adjust");
    tapCanvas(itemBounds(1).center());
    EXPECT_FALSE(sees("spacingSlider"));
    EXPECT_TRUE(sees("Font"));
    EXPECT_EQ(grid().items().layer().textItemscount(), 1);
    back();

    tapCanvas(bottomRight);
    tap("Clear the collage");
    tap("OK");
    EXPECT_TRUE(showsCategories());
    EXPECT_FALSE(grid().items().layer().hasItems());
}

// The finger that comes down on a sticker, or on its handle, ends the cell's selection and its callout at once, and
// holds the sticker where it is; the sticker's options open once it lifts.
TEST_F(CollagePanels, APressOnAStickerOrItsHandleDeselectsTheCellBeforeTheFingerLifts) {
    openCollageWith({"red.png", "green.png", "yellow.png", "blue.png"}, DeviceProfile::android());
    addSticker();
    dragOnCanvas(itemBounds(0).center(), bottomLeft);
    tap("backButton");
    const QuzTransformManager& handles = *grid().items().layer().transformTool();
    for (const bool onHandle : {false, true}) {
        ASSERT_TRUE(showsCategories());
        tapCanvas(topRight);
        settle();
        ASSERT_TRUE(sees("photoOptionsMenu"));
        ASSERT_TRUE(sees("selectedCell"));
        const QRectF before = itemBounds(0);
        press(onScreen(onHandle ? handles.handle() : before.center()));
        wait(100);
        EXPECT_FALSE(sees("photoOptionsMenu")) << onHandle;
        EXPECT_FALSE(sees("selectedCell")) << onHandle;
        EXPECT_EQ(itemBounds(0), before) << onHandle;
        release();
        settle();
        EXPECT_EQ(app().collage().settingsState(), SettingsState::GoodieSettings) << onHandle;
        tap("backButton");
    }
}

// One finger holds a sticker while another pulls a photo out of its cell. The stickers hide, which ends the press on
// one of them without opening its options; let go off the canvas, the photo is still selected and the stickers show.
TEST_F(CollagePanels, APhotoPulledOutWhileAStickerIsHeldOpensNothingAndTheStickersComeBack) {
    openCollageWith({"red.png", "green.png", "yellow.png", "blue.png"}, DeviceProfile::android());
    addSticker();
    dragOnCanvas(itemBounds(0).center(), bottomLeft);
    tap("backButton");
    ASSERT_TRUE(showsCategories());
    const QPointF sticker = onScreen(bottomLeft);
    const QPointF photo = onScreen(bottomRight);
    const double apart = photo.x() - sticker.x();
    // The photo's finger goes on to the right, past the canvas's edge.
    pinchAtOnce((sticker + photo) / 2, apart, apart + 2 * (grid().area().right() - photo.x() + 20));
    settle();
    EXPECT_TRUE(showsCategories());
    EXPECT_TRUE(sees("itemLayer"));
    EXPECT_EQ(grid().layout().selectedItem(), &grid().layout().cells().back());
    EXPECT_THAT(seenAt(bottomRight), ColourNear(0, 0, 255));
}

// The press opens the sticker's options, and the canvas makes room for them only once the finger has lifted: the
// sticker never leaves the finger, and goes as far on the collage as the finger went.
TEST_F(CollagePanels, AFreshStickerDraggedAtOnceStaysUnderTheFingerAndGoesAsFarOnTheCollage) {
    openCollageWith({"blue.png"}, DeviceProfile::android());
    tap("Stickers");
    tap("Love");
    tap(grid().items().goodiesTool().tiles().first().section('/', 1));
    const QRectF before = grid().area();
    const QPointF placed = itemBounds(0).center();
    QPointF finger = onScreen(placed);
    press(finger);
    const QPointF grip = boundsOf("_boundingRect").center() - finger;
    const QPointF way(60, 80);
    for (int step = 1; step <= 80; ++step) {
        // The finger rests a while, then moves on.
        if (step <= 30)
            wait(16);
        else
            moveTo(finger += way / 50, 16);
        ASSERT_LT(QLineF(boundsOf("_boundingRect").center() - finger, grip).length(), 1.5) << "step " << step;
    }
    release();
    settle();
    EXPECT_EQ(app().collage().settingsState(), SettingsState::GoodieSettings);
    EXPECT_NE(grid().area(), before);
    const QPointF went = (itemBounds(0).center() - placed) * (before.width() / grid().layerSize().width());
    EXPECT_NEAR(went.x(), way.x(), 2);
    EXPECT_NEAR(went.y(), way.y(), 2);
}

TEST_F(CollagePanels, TheHelpScreensLeadFromTheEmptyCollageToTheCallout) {
    showsHelp = true;
    openCollage(desktop());
    EXPECT_TRUE(sees("Fill your collage"));
    keepScreenshot("collage-help-multiple");
    tapCanvas(topLeft);

    tapCanvas(topLeft);
    pickPhotos(*this, {"quarters.png", "green.png"});
    EXPECT_TRUE(sees("Arrange your photos"));
    EXPECT_TRUE(sees("photoEditorButton"));
    keepScreenshot("collage-help");
    EXPECT_TRUE(showsFingerOverTheSelectedCell());
}

// One press closes the front thing alone: a help, then the callout that it explains; only then the collage goes.
TEST_F(CollagePanels, TheBackKeyClosesTheHelpThenTheCalloutThenGoesHome) {
    showsHelp = true;
    openCollage(desktop());
    ASSERT_TRUE(sees("Fill your collage"));
    back();
    EXPECT_FALSE(sees("gestureHelp"));
    EXPECT_TRUE(canTouch("Layouts"));

    tapCanvas(topLeft);
    pickPhotos(*this, {"quarters.png", "green.png"});
    ASSERT_TRUE(sees("Arrange your photos"));
    back();
    EXPECT_FALSE(sees("gestureHelp"));
    EXPECT_TRUE(canTouch("photoEditorButton"));
    back();
    EXPECT_FALSE(sees("photoOptionsMenu"));
    EXPECT_TRUE(canTouch("Layouts"));
    back();
    EXPECT_TRUE(canTouch("Collage Maker"));
}

// Wherever the selected cell is, and however the canvas is fitted, the finger stands over it.
TEST_F(CollagePanels, TheCollageHelpsFingerStandsOverTheSelectedCell) {
    showsHelp = true;
    openCollage(desktop());
    tap(boundsOf("gestureHelp").center());
    tap("Layouts");
    tap("1 Photo");
    tap("template107");
    tapCanvas(grid().layout().cells().front().rect().center());
    pickPhotos(*this, {"quarters.png"});
    ASSERT_TRUE(comesToSee("fingergroup"));
    keepScreenshot("collage-help-tall-panel");
    EXPECT_TRUE(showsFingerOverTheSelectedCell());
}

} // namespace
