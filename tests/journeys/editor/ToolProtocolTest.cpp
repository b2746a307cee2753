/*
 * Runs an editor whose tool factory answers every request with the same blackening effect, so
 * preview, paint mode, history and apply can be judged by plain white and black pixels. The
 * fixture opens a white photo, puts this editor on the application's own history and enters
 * Effects. The tool then begins a pending change and previews it, and each test goes on from
 * there, comparing the shown picture with the steps and the photo in the history.
 */
#include "EditorJourney.h"
#include "app/NewSmartPhone.h"

namespace {

/// An effect that blackens the photo, previewed as soon as its tool opens.
class Blackout : public PhotoTool {
public:
    Blackout(EditorContainer& editor, const bool& fails) : m_editor(editor), m_fails(fails) {}

    void viewShowHandler() override {
        m_editor.beginChange(ActionType::Effect, "Blackout");
        photoChanged();
        m_editor.paintMode().openEffectSettings(100, [](double) {});
    }

    void photoChanged() override {
        // The preview is made at the size of the displayed copy; apply makes its own black at the
        // size of the photo that it is handed.
        m_editor.ImageCanvas().setImageOriginal(flat(m_editor.history().displayedBitmapData().size(), 0));
    }

    bool changesPhoto() const override { return true; }

    AppliedChange apply(const Image& photo) override {
        if (m_fails)
            throw std::bad_alloc();
        const Image black = flat(photo.size(), 0);
        // The canvas pointer may be null, and then the whole black image is the result. Otherwise
        // the layers decide where black shows, and the scale relates the displayed copy to the
        // full photo.
        const PaintingCanvas* layers = m_editor.paintMode().paintintingCanvas();
        return {layers ? layers->composeEffect(photo, black, m_editor.history().displayFit().scaleOf(photo.size()))
                       : black};
    }

private:
    EditorContainer& m_editor;
    // Held by reference, so a test can switch failing on or off after the tool has been made.
    const bool& m_fails;
};

/// Lays an editor whose every tool is `Blackout` over the application's own, with a white photo in it.
class ToolProtocol : public EditorJourney {
protected:
    void SetUp() override {
        openPhoto(flat({1240, 930}, 0xFFFFFF));
        const auto makeBlackout = [this](ToolState, EditorContainer& editor) {
            return std::make_unique<Blackout>(editor, applyFails);
        };
        m_editor.emplace(app().photoEditor().services(), history(), app().upload(), makeBlackout);
        QQuickItem* views = stage().layer(Stage::Layer::View);
        // Must come before makeView, while the last child is still the application's own view.
        views->childItems().last()->setVisible(false);
        m_view.reset(stage().makeView("Editor/EditorView", &*m_editor, views));
        tap("Effects");
    }

    void strokeAt(double y) { drag(inPicture(0.1, y), inPicture(0.9, y)); }

    // Declared before the editor, so it is destroyed after the tools that refer to it.
    bool applyFails = false;

private:
    std::optional<EditorContainer> m_editor;
    std::unique_ptr<QQuickItem> m_view;
};

TEST_F(ToolProtocol, PaintEraseAndSwapAreSavedAsTheyAreSeen) {
    tap("Paint mode");
    strokeAt(0.25);
    strokeAt(0.75);
    EXPECT_LT(qRed(shownAt(0.5, 0.25)), 30);
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(255, 255, 255));

    tap("Erase");
    strokeAt(0.75);
    EXPECT_THAT(shownAt(0.5, 0.75), ColourNear(255, 255, 255));

    tap("Swap layers");
    keepScreenshot("painting-an-effect");
    const QRgb onTheStroke = shownAt(0.5, 0.25);
    EXPECT_GT(qRed(onTheStroke), 225);
    EXPECT_THAT(shownAt(0.5, 0.75), ColourNear(0, 0, 0));

    tap("Apply");
    EXPECT_EQ(steps(), "Original, Blackout");
    // The same spots as on the screen, in photo pixels: 0.5 * 1240 = 620, 0.25 * 930 = 232 and
    // 0.75 * 930 = 697, rounded down.
    EXPECT_LE(colourDistance(history().readedBitmapData().pixel(620, 232), onTheStroke), 4);
    EXPECT_THAT(history().readedBitmapData().pixel(620, 697), ColourNear(0, 0, 0));
}

TEST_F(ToolProtocol, SwitchingPaintOffBringsTheWholeEffectBack) {
    tap("Paint mode");
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(255, 255, 255));
    tap("Paint mode");
    EXPECT_TRUE(sees("s1slider"));
    tap("Apply");
    EXPECT_THAT(history().readedBitmapData(), ColourNear(0, 0, 0));
}

TEST_F(ToolProtocol, AHistoryPickKeepsThePendingChangeOnShow) {
    tap("backButton");
    tap("History");
    tap("Original");
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(0, 0, 0));
    EXPECT_TRUE(sees("Apply"));
}

TEST_F(ToolProtocol, AFailedApplyAddsNoStepAndLeavesTheScreenUsable) {
    applyFails = true;
    tap("Apply");
    EXPECT_TRUE(sees(qtTrId("change_could_not_be_applied")));
    wait(3000);
    EXPECT_EQ(steps(), "Original");
    // The preview has gone too: the photo is white again, not black.
    EXPECT_THAT(shownAt(0.5, 0.5), ColourNear(255, 255, 255));
    EXPECT_FALSE(sees("Apply"));

    applyFails = false;
    tap("backButton");
    tap("Effects");
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Blackout");
}

} // namespace
