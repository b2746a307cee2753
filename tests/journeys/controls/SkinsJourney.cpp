/*
 * Walks through the running app, not a page of single controls, to check how shared controls look
 * in place: option strips on white in several tools, and sign-in buttons at a fixed width.
 */
#include "../editor/EditorJourney.h"

namespace {

using Skins = EditorJourney;

TEST_F(Skins, OptionStripsLieOnWhiteInEveryTool) {
    start();
    openPhoto(flat({1600, 1200}, 0x808080));
    // Each way goes on from where the previous one ended, so the rows cannot be reordered. "Back"
    // stands for a step back and any other word is tapped.
    const struct {
        QStringList way;
        const char* cell;
    } strips[] = {{{"Edit", "Crop"}, "Square"},
                  {{"Back", "Rotate"}, "Horizontal"},
                  {{"Back", "Back", "Text", "doneButton", "Align"}, "Center"},
                  {{"Back", "Apply", "Stickers", "Monsters", "mon1"}, "Copy"}};
    for (const auto& [way, cell] : strips) {
        for (const QString& step : way) {
            if (step == "Back")
                back();
            else
                tap(step);
        }
        // The sticker options open with a press on the sticker.
        if (std::string(cell) == "Copy")
            tap(inPicture(0.5, 0.5) + QPointF(50, 50));
        const QRectF bounds = boundsOf(cell);
        // Beside the cells, and inside one beside its icon and label.
        for (const QPointF point : {QPointF(2, bounds.center().y()), bounds.topLeft() + QPointF(3, 5)})
            EXPECT_EQ(screenshot().pixelColor(point.toPoint()), Qt::white)
                << cell << " at " << point.x() << ", " << point.y();
    }
}

TEST_F(Skins, SignInButtonsKeepTheirOwnWidth) {
    start();
    tap("settingsButton");
    tap("zolvaniToggle");
    for (const char* button : {"Continue with Facebook", "Continue with e-mail"}) {
        // The name finds the label, whose parent is the button.
        const QRectF bounds = boundsOf(*reach(button).parentItem());
        // 480 wide around 320 leaves 80 free on either side.
        EXPECT_EQ(bounds.width(), 480) << button;
        EXPECT_EQ(bounds.center().x(), 320) << button;
    }
}

} // namespace
