/*
 * Follows texts from the entry pop-up through colouring, fonts, dragging and deleting to the
 * applied step. The photo is grey, so a text is found again by its colour, both in a screenshot of
 * the canvas and in the photo from the history. Positions are compared as fractions of the
 * picture, which makes the screen and the full photo comparable. Many steps depend on which panel
 * the step before left open.
 */
#include "ItemsJourney.h"
#include "core/Settings.h"

#include <QFontDatabase>
#include <QLineF>
#include <QRegularExpression>

namespace {

// The same values as the swatches "#C53B2E" and "#48C23B", so a text given one of those can be
// found with extentOf.
constexpr QRgb red = 0xC53B2E;
constexpr QRgb green = 0x48C23B;

class Texts : public ItemsJourney {
protected:
    // The entry pop-up must be open already: after "Text" for the first text, or after "Write" and
    // then "Add text" or "Edit text" for later ones.
    void write(const QString& wording) {
        reach("txt");
        type(wording);
        tap("doneButton");
    }

    void startWith(const QString& wording, const DeviceProfile& device = desktop()) {
        openGreyPhoto(device);
        tap("Text");
        write(wording);
    }

    void colour(const QString& swatch) {
        tap("Color");
        tap(swatch);
        back();
    }

    void more(const QString& action) {
        tap("More");
        tap(action);
    }

    /// What the entry pop-up offers for editing.
    std::string wording() {
        tap("Write");
        tap("Edit text");
        const QString text = reach("txt").property("text").toString();
        // Leaves by Cancel, so that looking at the wording does not change it.
        tap("Cancel");
        return text.toStdString();
    }
};

} // namespace

TEST_F(Texts, ATextIsColouredDraggedTurnedScaledAndSavedWhereItWasShown) {
    startWith("HELLO", DeviceProfile::android());
    colour("#C53B2E");
    const QSizeF size = frame().size();
    const QPointF centre = inPicture(0.25, 0.5);
    drag(frame().center(), centre);
    const QPointF corner = handle() - centre;
    // Turns the handle a quarter round the centre and doubles its distance. A corner at (60, 20)
    // from the centre goes to (-40, 120), so a frame of 120 by 40 becomes 80 by 240: its height is
    // twice the old width, and its width twice the old height.
    drag(handle(), centre + 2 * QPointF(-corner.y(), corner.x()));
    EXPECT_LT(QLineF(frame().center(), centre).length(), 2);
    EXPECT_NEAR(frame().height(), 2 * size.width(), 4);
    EXPECT_NEAR(frame().width(), 2 * size.height(), 4);

    // Measured before Apply, while the text is still an item on the canvas; the saved photo is
    // held against it below.
    const QRectF shown = extentOf(canvas(), red);
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Text");
    EXPECT_TRUE(sees("Overlays"));
    const Image saved = saveToGallery();
    EXPECT_THAT(saved, HasSize(1600, 1200));
    EXPECT_THAT(extentOf(saved, red), LiesAt(shown, 0.01));
}

TEST_F(Texts, AColourPickedOnThePaletteMarksThePaletteSwatch) {
    startWith("HELLO");
    tap("Color");
    const auto marked = [&] { return reach("colorPicker").property("selectedIndex").toInt(); };
    // The rows run in order on one open panel. Background reads 0 although the letters stand at 5,
    // and going back to Text reads 5 again: each target keeps its own mark.
    const struct {
        const char* tap;
        int marked;
    } steps[] = {{"palette", 5}, {"Background", 0}, {"Text", 5}, {"#C53B2E", 2}, {"palette", 5}};
    for (const auto& [what, index] : steps) {
        if (std::string(what) == "palette") {
            tap("Custom color");
            tap(boundsOf("palette").topLeft() + QPointF(300, 60));
        } else {
            tap(what);
        }
        EXPECT_EQ(marked(), index) << what;
    }
}

// A palette opens on the colour that it changes, wholly inside it: the letters', the background's, the outline's.
TEST_F(Texts, EachPaletteStartsOnTheColourThatItChanges) {
    startWith("HELLO");
    tap("Color");
    tap("Custom color");
    EXPECT_EQ(seenUnderMarker(), 0xFFFFFFU);
    press(boundsOf("palette").topLeft() + QPointF(300, 60));
    wait(50);
    // Read while the press is held, because after the release "Custom color" must be tapped again
    // to reach the palette. The mask drops the alpha that QColor adds, as seenUnderMarker does.
    const QRgb picked = reach("palette").property("pixelValue").value<QColor>().rgb() & RGB_MASK;
    release();
    settle();
    tap("Custom color");
    EXPECT_EQ(seenUnderMarker(), picked);
    tap(boundsOf("palette").topLeft() + QPointF(300, 60));

    // The custom colour's row keeps the pick, but the letters are white again.
    tap("#FFFFFF");
    tap("Custom color");
    EXPECT_EQ(seenUnderMarker(), 0xFFFFFFU);
    tap(boundsOf("palette").topLeft() + QPointF(300, 60));

    tap("Background");
    tap("#000000");
    tap("Custom color");
    EXPECT_EQ(seenUnderMarker(), 0x000000U);
    // Moves the background off black, so that the black expected next can only be the outline's
    // own.
    tap(boundsOf("palette").topLeft() + QPointF(300, 60));

    tap("Outline color");
    EXPECT_EQ(seenUnderMarker(), 0x000000U);
}

TEST_F(Texts, TheAppliedStepLooksLikeTheCanvasBeforeIt) {
    startWith("Summer\nby the sea");
    tap("Font");
    tap("Pacifico");
    back();
    tap("Align");
    tap("Center");
    back();
    tap("Color");
    tap("Outline color");
    tap("palette");
    tap("Background");
    tap("#48C23B");
    drag(boundsOf("thumb").center(), boundsOf("opacitySlider").center());
    back();
    drag(handle(), handle() + QPointF(90, -40));

    // A copy takes the frame and the handle with it, out of the picture.
    more("Copy");
    // The centre goes a full frame height below the picture, so the frame's upper edge still
    // clears it by half that height.
    drag(frame().center(), {320, picture().bottom() + frame().height()});
    const Image shown = canvas();
    // Before Apply the step is still the bare photo. Unless the canvas clearly differs from it,
    // the small difference asked for below would prove nothing.
    ASSERT_GT(shareChangedSince(shown), 0.05);
    tap("Apply");
    // On the screen the outline is blurred on a coarser grid, which moves its edge by part of a pixel.
    EXPECT_LT(shareChangedSince(shown), 0.006);
}

TEST_F(Texts, WordingIsPlainAndOnlyDoneChangesIt) {
    openGreyPhoto();
    tap("Text");
    EXPECT_FALSE(sees("Cancel"));
    back();
    EXPECT_EQ(wording(), "") << "the stand-in wording is not offered for editing";

    tap("Write");
    tap("Edit text");
    // Reads as markup on purpose: a rich text field would swallow the tag, and the ampersand and
    // "amp;" stand on either side of a line break.
    write("<b>&\namp;");
    tap("Write");
    tap("Edit text");
    type(" and more");
    // Closes the keyboard without Done, so " and more" must be dropped.
    emit device().softKeyboardDeactivate();
    settle();
    EXPECT_EQ(wording(), "<b>&\namp;");
}

TEST_F(Texts, AFontThatLacksACharacterGivesWayWithOneToast) {
    const QString toast = qtTrId("one_or_more_character_is_not_supported");
    startWith("Привет");
    EXPECT_FALSE(sees(toast));
    tap("Font");
    EXPECT_TRUE(sees("checkIcon"));
    tap("Luckiest Guy");
    EXPECT_TRUE(sees(toast));
    // Gives the toast time to go, so that one seen after the recolouring would be a new one.
    wait(3500);
    EXPECT_FALSE(sees("checkIcon"));

    back();
    tap("Color");
    tap("#C53B2E");
    EXPECT_FALSE(sees(toast));
    EXPECT_FALSE(extentOf(canvas(), red).isEmpty());
}

TEST_F(Texts, TheDevicesFontsHaveOneRowForEachFamily) {
    startWith("Hello");
    tap("Font");
    tap(qtTrId("yours"));
    settle();
    const QStringList rows = reach("yoursFonts").property("model").toStringList();
    ASSERT_FALSE(rows.isEmpty());
    // A set drops duplicates, so equal sizes mean that no family is listed twice.
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), rows.size());
    // Matches a family followed by its foundry in brackets and captures the family: "Name [Maker]"
    // gives "Name".
    const QRegularExpression byFoundry(R"((.+) \[[^\]]*\]$)");
    EXPECT_EQ(rows.filter(byFoundry).join(", ").toStdString(), "");

    // A family that two foundries supply, as this machine has, is chosen by its name alone.
    const QString supplied = byFoundry.match(QFontDatabase::families().filter(byFoundry).value(0)).captured(1);
    // Without such a family, value(0) is an empty string, the pattern does not match and the
    // capture is empty, so there is nothing more to check on this machine.
    if (supplied.isEmpty())
        return;
    EXPECT_EQ(rows.count(supplied), 1) << qPrintable(supplied);
    tap(supplied);
    EXPECT_EQ(reach("yoursFonts").property("presenter").value<QObject*>()->property("fontName"), supplied);
}

TEST_F(Texts, AfterADeleteTheToolWorksOnTheTextThatIsLeft) {
    startWith("First");
    colour("#C53B2E");
    drag(frame().center(), inPicture(0.3, 0.2));
    const QRectF first = extentOf(canvas(), red);
    tap("Write");
    tap("Add text");
    write("Second");
    colour("#48C23B");
    more("Delete");

    tap("Align");
    tap("Right");
    back();
    // Aligning one line must not shift it, so the first text is still where it was before the
    // second came and went.
    EXPECT_THAT(extentOf(canvas(), red), LiesAt(first, 0.005));
    EXPECT_TRUE(extentOf(canvas(), green).isEmpty());
    EXPECT_EQ(wording(), "First");

    more("Delete");
    EXPECT_TRUE(sees("Overlays"));
    EXPECT_FALSE(sees("Apply"));
    EXPECT_EQ(steps(), "Original");
}

TEST_F(Texts, AnApplyWhileTheOnlyTextFadesEndsQuietlyWithoutAStep) {
    startWith("Gone");
    // Read ahead, so that Apply can be pressed 100 ms after Delete, while the text is still
    // fading.
    const QPointF apply = boundsOf("Apply").center();
    tap("More");
    tapAtOnce(boundsOf("Delete").center());
    wait(100);
    tapAtOnce(apply);
    EXPECT_TRUE(sees(qtTrId("applying_changes")));
    settle();
    EXPECT_FALSE(sees(qtTrId("change_could_not_be_applied")));
    EXPECT_EQ(steps(), "Original");
    tap("Text");
    EXPECT_TRUE(sees("txt"));
}

TEST_F(Texts, TheStandInSpeaksTheLanguageAndNeverGoesIntoThePhoto) {
    openGreyPhoto();
    tap("Text");
    tap("doneButton");
    EXPECT_EQ(wording(), "") << "the stand-in is not offered for editing";
    drag(frame().center(), inPicture(0.5, 0.8));
    tap("Write");
    tap("Add text");
    write("HELLO");
    colour("#C53B2E");
    drag(frame().center(), inPicture(0.5, 0.2));
    tap("Apply");
    EXPECT_EQ(steps(), "Original, Text");
    const Image applied = history().readedBitmapData();
    EXPECT_FALSE(extentOf(applied, red).isEmpty());
    EXPECT_TRUE(extentOf(applied, 0xFFFFFF).isEmpty()) << "the white stand-in beside it is not drawn";

    settings().setLanguageSaredObj("ja_JP");
    openPhoto(flat({1600, 1200}, grey));
    // From here on labels go through qtTrId, since their wording follows the language just set.
    tap(qtTrId("text"));
    tap("doneButton");
    keepScreenshot("text-stand-in-ja");
    EXPECT_FALSE(sees(qtTrId("one_or_more_character_is_not_supported"))) << "nobody wrote that text";
    tap(qtTrId("apply"));
    EXPECT_EQ(steps(), "Original") << "a stand-in alone adds no step";
    EXPECT_FALSE(sees(qtTrId("apply")));
    EXPECT_THAT(history().readedBitmapData(), ColourNear(0x80, 0x80, 0x80));
}

// Whether a text was written is the item's to know, whatever its words.
TEST_F(Texts, AWordingThatReadsLikeTheStandInIsTheUsersAndGoesIntoThePhoto) {
    const std::vector<std::pair<QString, QString>> typed = {
        {"en_US", "Write Text"}, {"de_DE", "text schreiben"}, {"de_DE", "Write Text"}};
    start();
    for (const auto& [language, wording] : typed) {
        SCOPED_TRACE(wording.toStdString() + " in " + language.toStdString());
        settings().setLanguageSaredObj(language);
        openPhoto(flat({800, 600}, grey));
        tap(qtTrId("text"));
        write(wording);
        tap(qtTrId("write"));
        tap(qtTrId("edit_text"));
        EXPECT_EQ(reach("txt").property("text").toString().toStdString(), wording.toStdString())
            << "offered for editing";
        tap(qtTrId("cancel"));
        closeWindow();
        // The question shows that the text counts as an unsaved change. Cancelling it keeps the
        // editor open for Apply.
        ASSERT_TRUE(asksInFront(qtTrId("quit_unsaved_changes")));
        tap(qtTrId("cancel"));
        tap(qtTrId("apply"));
        EXPECT_EQ(steps(), "Original, Text");
        // The letters keep their white, which the grey photo lacks, so white pixels can only come
        // from the wording.
        EXPECT_FALSE(extentOf(history().readedBitmapData(), 0xFFFFFF).isEmpty());
    }
}
