/*
 * Lets the monkey loose on an application with a gallery of ordinary, extreme and unusable files,
 * and checks between bursts that it still works. After each burst it must come to rest, after
 * every sixth it must find its way back to the start screen, and after every twelfth it must still
 * have its photo. These checks build on one another: the way back waits for rest at each step, and
 * the photo is looked for from the start screen. The first failure ends the run and prints the
 * seed and the latest acts.
 */
#include "journeys/monkey/Monkey.h"
#include "photo/History.h"
#include "support/OnlineJourney.h"

using namespace testing;

namespace {

constexpr int eventsInBurst = 50;
constexpr int burstsInOuting = 6;

int fromEnvironment(const char* name, int fallback) {
    // The fallback is for a variable that is not set. One that is set but is no number counts as
    // 0.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// ZOLVANI_MONKEY_EVENTS and ZOLVANI_MONKEY_SEED make a longer or a different run.
class MonkeyJourney : public OnlineJourney {
protected:
    QStringList stockGallery() const {
        const QString broken = folders().pictures + "/broken.jpg";
        QStringList photos{putInGallery(quarters({900, 600}), "wide.jpg"),
                           putInGallery(quarters({400, 700}), "tall.jpg"),
                           putInGallery(Image::transparent({300, 300}, 0x8000A0FF), "clear.png"),
                           putInGallery(flat({640, 1}, 0x804020), "line.png"),
                           putInGallery(flat({2, 2}, 0x204080), "dot.png"),
                           broken,
                           folders().pictures + "/missing.jpg"};
        // Cut from the first photo, so it can be written only once that one is there. It begins
        // like a JPEG file and breaks off after 100 bytes; missing.jpg is never written.
        replaceFile(broken, contentsOf(photos.first()).first(100));
        return photos;
    }

    /// Prints how often each tool was opened, by the application's own analytics.
    void reportGroundCovered() {
        std::map<QString, int> counts;
        for (const QVariantList& event : device().callsOf("trackEvent"))
            ++counts[QVariant(event.first(3)).toStringList().join('/')];
        for (const auto& [event, count] : counts)
            std::cout << qPrintable(event) << ' ' << count << '\n';
    }

    /// Left alone, and with the device's own screens dismissed, the application takes input again.
    AssertionResult comesToRest() {
        const bool rests = eventually([&] {
            if (stage().showsDeviceScreen())
                back();
            // All three must hold at the same moment. A device screen is sent back on each try,
            // since one may open after another.
            return stage().isInputEnabled() && !stage().showsDeviceScreen() && !sees("progressPanel");
        });
        return rests ? AssertionSuccess() : AssertionFailure() << "The application stays locked";
    }

    /// Whatever is open, the back key leads to the start screen's two buttons.
    AssertionResult leadsToStartScreen() {
        for (int step = 0; step < 20; ++step) {
            if (!comesToRest())
                return AssertionFailure() << "The application locks on the way back";
            settle();
            // Help and messages are put away by their own tap, before the start screen is looked
            // for. The editor button does not count while the settings are open.
            if (sees("gestureHelp"))
                tap("gestureHelp");
            else if (sees("okaybtn"))
                tap("okaybtn");
            else if (canTouch("editorButton") && !sees("settingsScreen"))
                return AssertionSuccess();
            else
                back();
        }
        return AssertionFailure() << "The back key does not lead to the start screen";
    }

    /// The editor button brings a photo that was being edited back on the screen.
    AssertionResult keepsItsPhoto() {
        // With no history there is no photo to lose.
        if (history().historyList().empty())
            return AssertionSuccess();
        tap("editorButton");
        if (sees("picture") && sees("shareButton") && !history().readedBitmapData().isNull())
            return AssertionSuccess();
        return AssertionFailure() << "The editor does not show its photo";
    }
};

INSTANTIATE_TEST_SUITE_P(, MonkeyJourney, bothPlatforms(), platformName);

TEST_P(MonkeyJourney, NothingLocksTheApplicationOrLosesThePhoto) {
    const QStringList photos = stockGallery();
    DeviceProfile phone = socialProfile();
    phone.cameraPicture = photos.first();
    showsHelp = true;
    start(phone);

    const int seed = fromEnvironment("ZOLVANI_MONKEY_SEED", 1);
    Monkey monkey(*this, seed, photos);
    // Whole bursts only: 900 events make 18, and fewer than 50 make none.
    const int bursts = fromEnvironment("ZOLVANI_MONKEY_EVENTS", 900) / eventsInBurst;
    for (int burst = 1; burst <= bursts && !HasFailure(); ++burst) {
        // Odd bursts use a finger and even ones a mouse.
        drive(stage(), burst % 2 ? Pointer::Finger : Pointer::Mouse);
        for (int event = 0; event < eventsInBurst && !HasFailure(); ++event)
            monkey.act();
        EXPECT_TRUE(comesToRest());
        if (burst % burstsInOuting == 0) {
            EXPECT_TRUE(leadsToStartScreen());
            // Skipped after a failed way back, since the editor button may then be out of reach.
            // In a run of 18 bursts this happens once, after the twelfth.
            if (!HasFailure() && burst % (2 * burstsInOuting) == 0) {
                EXPECT_TRUE(keepsItsPhoto());
            }
        }
        if (HasFailure()) {
            keepScreenshot(QString("monkey-%1-%2").arg(phone.APP_TYPE()).arg(seed));
            ADD_FAILURE() << "Seed " << seed << ", burst " << burst << ":\n" << qPrintable(monkey.recentActs());
        }
    }
    // Reached after a failure too, since the checks above do not end the test.
    reportGroundCovered();
}

} // namespace
