/*
 * Checks what the shell shows over the screens and when it lets input through: toasts, questions,
 * the busy indicator, the prompts after saves, the back key, and the report of an uncaught error.
 * Most tests call shell() directly and then look at the screen as a user would, with takesInput()
 * as the probe for blocked input. Several depend on time, with waits that end shortly before or
 * after a change is due. Settings and counters outlive restart() and a second start() within a
 * test, and several tests rely on that.
 */
#include "core/Settings.h"
#include "core/Shell.h"
#include "photo/History.h"
#include "service/AccountService.h"
#include "support/Journey.h"

#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

using namespace testing;

namespace {

/// Counts the emissions of one signal by any object, also those that nothing is connected to yet.
class EmissionCount {
public:
    // Only one may exist at a time, as the signal and the count are static: a second would reset
    // both, and the end of either would stop the counting. They are set before the callbacks are
    // registered, since a signal may be emitted right after that.
    explicit EmissionCount(const QMetaMethod& signal) {
        s_signal = signal;
        s_count = 0;
        qt_register_signal_spy_callbacks(&s_callbacks);
    }
    ~EmissionCount() { qt_register_signal_spy_callbacks(nullptr); }
    // The destructor of a copy would unregister the callbacks while the original still counts.
    EmissionCount(const EmissionCount&) = delete;
    EmissionCount& operator=(const EmissionCount&) = delete;

    int operator()() const { return s_count; }

private:
    // Qt calls this for every signal emitted in the process. The index counts signals only, not
    // all methods, so it is resolved through Qt's private helper before the comparison.
    static void began(QObject* caller, int signalIndex, void**) {
        if (QMetaObjectPrivate::signal(caller->metaObject(), signalIndex) == s_signal)
            ++s_count;
    }

    static inline QMetaMethod s_signal;
    // Atomic because Qt runs the callback on the thread that emits, which can be any.
    static inline std::atomic<int> s_count;
    // Static because Qt keeps the pointer it is given, and its plain function pointers carry no
    // object. Only the start of a signal is watched; the other three are for slots and for the end
    // of a signal.
    static inline QSignalSpyCallbackSet s_callbacks{&began, nullptr, nullptr, nullptr};
};

class ShellJourney : public JourneyOnBothPlatforms {
protected:
    /// Whether a tap on the start screen's editor button gets through, as the picker that it opens shows.
    bool takesInput() {
        // Needs the start screen in view. When the tap gets through, the picker stays open, so a
        // true answer suits the end of a test or the moment before a new start.
        tapAtOnce(boundsOf("editorButton").center());
        wait(50);
        return sees("deviceGallery");
    }

    /// Counts a save, closes the prompt that it brings and returns that prompt's initial, or "-".
    char promptAfterSave() {
        shell().iRateManager();
        const char prompt = sees("ratePanel") ? 'R' : sees("tavinnePanel") ? 'T' : '-';
        // The prompt is closed so that it can't be taken for the next save's.
        if (prompt != '-')
            tap("Close");
        return prompt;
    }

    // Gives one character for each save, in order: four saves with a rating prompt at the third
    // give "--R-".
    std::string promptsAfterSaves(int count) {
        std::string prompts;
        while (count-- > 0)
            prompts += promptAfterSave();
        return prompts;
    }
};

INSTANTIATE_TEST_SUITE_P(, ShellJourney, bothPlatforms(), platformName);

TEST_P(ShellJourney, TheFirstRunFollowsTheDeviceAndIsKept) {
    DeviceProfile first = profile();
    first.languages = {"de-DE"};
    // The shift turns 900 MiB into 943,718,400 bytes, which still fits an int.
    first.totalMemory = 900 << 20;
    first.model = "4S";
    start(first);
    EXPECT_TRUE(sees("Fotoeditor"));
    EXPECT_EQ(settings().defaultResize(), QSize(2240, 1680));
    EXPECT_EQ(history().historyLength(), isIOS() ? 3 : 2);
    EXPECT_THAT(device().callsOf("trackPageView"), ElementsAre(QVariantList{"DASHBOARD"}, QVariantList{"DASHBOARD"}));

    // Another device now starts on the first one's settings. The language and the resolution are
    // kept, but the history length follows the device again: from 3 to 2 on iOS and from 2 to 3 on
    // Android.
    start(profile());
    EXPECT_TRUE(sees("Fotoeditor"));
    EXPECT_EQ(settings().dpi(), "4MP");
    EXPECT_EQ(history().historyLength(), isIOS() ? 2 : 3);
}

TEST_P(ShellJourney, OnlyAChangeOfLanguageIsAnnounced) {
    // Set up before the start, so that an emission during the start would be counted too.
    const EmissionCount announced(QMetaMethod::fromSignal(&Shell::changedlanguage));
    start(profile());
    EXPECT_EQ(announced(), 0) << "the first run's choice";
    settings().setLanguageSaredObj("de_DE");
    EXPECT_EQ(announced(), 1);
    restart();
    EXPECT_TRUE(sees("Fotoeditor"));
    EXPECT_EQ(announced(), 1) << "the stored language";
}

TEST_P(ShellJourney, AToastBlocksInputUntilItHasGone) {
    start(profile());
    shell().openToast("<b>First</b>");
    wait(1500);
    // The tags are part of what is seen, so a toast shows markup as plain text.
    EXPECT_TRUE(sees("<b>First</b>"));
    EXPECT_FALSE(takesInput());

    shell().openToast("instagram_not_install");
    // The first toast was 1.5 s old when the second came, so its own end falls within this wait.
    // The second still shows after 2.9 s and has gone after 3.3 s.
    wait(2900);
    EXPECT_TRUE(sees("warningToast")) << "The first toast's time must not end the second";
    keepScreenshot("toast");
    wait(400);
    EXPECT_TRUE(takesInput());
}

TEST_P(ShellJourney, AQuestionOutlastsAToastAndIsAnsweredOnce) {
    start(profile());
    std::vector<Answer> answers;
    const auto ask = [&] {
        shell().openGeneralConfirmationPanel("Are you sure?", [&](Answer answer) { answers.push_back(answer); });
    };
    shell().openToast("Done");
    ask();
    // Longer than a toast lasts, so "Done" would be over by now if its time ran beneath the
    // question.
    wait(5000);
    EXPECT_FALSE(sees("Done"));
    keepScreenshot("question");
    tap("OK");
    EXPECT_TRUE(sees("Done")) << "the toast waits for the answer";
    wait(2500);
    ask();
    tap("Cancel");
    ask();
    back();
    // Three questions give exactly three answers, and the back key counts as Cancel.
    EXPECT_THAT(answers, ElementsAre(Answer::Ok, Answer::Cancel, Answer::Cancel));
    EXPECT_TRUE(takesInput());
}

TEST_P(ShellJourney, InputReturnsAMomentAfterTheBusyIndicator) {
    start(profile());
    shell().openProgressPanel("Please wait");
    // A second call while the indicator shows leaves the first text in place.
    shell().openProgressPanel("Later text");
    EXPECT_TRUE(sees("Please wait"));
    keepScreenshot("busy");
    shell().closeProcessPanel();
    EXPECT_FALSE(takesInput());

    // Input is taken away again while its return from the close above is still pending. That
    // return must be dropped, or it would end this block.
    shell().applicationEnable(false);
    settle();
    EXPECT_FALSE(takesInput()) << "The earlier close must not give back what was taken since";

    shell().closeProcessPanel();
    // Input comes back within 390 ms of the close, though not yet at the 50 ms that takesInput()
    // waits.
    wait(390);
    EXPECT_TRUE(takesInput());
}

TEST_P(ShellJourney, TheBackKeyClosesOneThingAtATimeAndThenQuits) {
    start(profile());
    // The third save brings the rating prompt.
    for (int save = 0; save < 3; ++save)
        shell().iRateManager();
    shell().openProgressPanel("Busy");
    shell().openGeneralConfirmationPanel("Question", [](Answer) {});

    // The order goes by the kind of panel and not by which opened last: the rating prompt was
    // there before the busy indicator and still closes first.
    for (const char* next : {"Question", "ratePanel", "Busy"}) {
        ASSERT_TRUE(sees(next)) << next;
        back();
        EXPECT_FALSE(sees(next)) << next;
    }
    EXPECT_FALSE(device().hasQuit);
    back();
    EXPECT_TRUE(device().hasQuit);
}

TEST_P(ShellJourney, APressHeldWhileTheBackKeyLeadsToTheStartScreenOpensNothingBeneathIt) {
    start(profile());
    openPhoto(flat({300, 200}, 0x808080));
    for (const Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
        drive(stage(), pointer);
        // The press is held on a tool while Escape leads to the start screen, and is released only
        // there. Neither the button now under the pointer nor the tool pressed before may open.
        // The second round starts from the editor that the first one left open.
        press(boundsOf("Touch Up").center());
        wait(50);
        pressKey(Qt::Key_Escape);
        wait(400);
        ASSERT_TRUE(canTouch("editorButton"));
        release();
        settle();

        tap("editorButton");
        EXPECT_TRUE(canTouch("shareButton")) << "The editor shows it as it was left, at its list of tools";
        EXPECT_TRUE(canTouch("Touch Up"));
        keepScreenshot("held-press-editor");
    }
}

TEST_P(ShellJourney, PromptsComeByTheirCounters) {
    start(profile());
    EXPECT_EQ(promptsAfterSaves(4), "--R-");
    restart();
    // The count goes on over the restart, so these are saves 5 to 12. The rating comes at every
    // third save, here 6, 9 and 12. On iOS the promotion follows at save 7, because the rating
    // took the sixth.
    EXPECT_EQ(promptsAfterSaves(8), isIOS() ? "-RT-R--R" : "-R--R--R");
}

TEST_P(ShellJourney, RatingOpensTheStoreAndEndsTheAsking) {
    configure("[links]\niosStore=https://store.example/ios\nandroidStore=market://details?id=zolvani\n"
              "promotedApp=https://store.example/other\n");
    start(profile());
    promptsAfterSaves(2);
    // The third save is counted directly, since promptAfterSave() would close the prompt that is
    // to be answered here.
    shell().iRateManager();
    keepScreenshot("rate");
    tap("Rate now");
    EXPECT_THAT(device().openedAddresses,
                ElementsAre(QUrl(isIOS() ? "https://store.example/ios" : "market://details?id=zolvani")));

    restart();
    EXPECT_EQ(promptsAfterSaves(2), "--");
    if (isIOS()) {
        // With the rating out of the way, the promotion comes at the sixth save, one earlier than
        // when both take turns.
        shell().iRateManager();
        keepScreenshot("promotion");
        tap("Get the app");
        EXPECT_THAT(device().openedAddresses, ElementsAre(QUrl("https://store.example/other")));
        EXPECT_THAT(device().callsOf("trackEvent"), ElementsAre(QVariantList{"TAVINNE", "GET_THE_APP", "BUTTON", -1}));
    }
    EXPECT_EQ(promptsAfterSaves(6), "------");
}

TEST_P(ShellJourney, RatingWithoutAStorePageSaysSoAndEndsTheAsking) {
    start(profile());
    promptsAfterSaves(2);
    shell().iRateManager();
    tap("Rate now");
    EXPECT_TRUE(comesToSee("No store page is set up on this device."));
    EXPECT_TRUE(sees("warningToast"));
    wait(3000);
    // Saves 4 to 9 include the sixth and the ninth, where the rating would be due. Only "R" is
    // ruled out, as the promotion may still come on iOS.
    EXPECT_THAT(promptsAfterSaves(6), Not(HasSubstr("R")));
}

TEST_P(ShellJourney, OnlyTheFirstUncaughtErrorIsReported) {
    const QTemporaryDir serviceFolder;
    const AccountService service({.folder = serviceFolder.path()});
    configure(service.configuration());
    expectsUncaughtErrors = true;

    // Both runs use the same server and the same stored state, so the second shows that a report
    // already sent is remembered over a start.
    for (int run = 0; run < 2; ++run) {
        start(profile());
        // Queued, so that the error is thrown from the event loop. A direct call would throw it
        // into this test.
        QMetaObject::invokeMethod(
            &shell(), [] { throw std::range_error("/home/someone/secret.jpg"); }, Qt::QueuedConnection);
        settle();
        // The report goes out in the background. Counting before the network is idle could miss a
        // second one.
        ASSERT_TRUE(eventually([&] { return !device().web().isBusy(); }));
        EXPECT_EQ(device().callsOf("trackException").size(), isIOS() ? 0 : 1);
        EXPECT_TRUE(takesInput());
    }
    ASSERT_EQ(service.errorReports().size(), 1);
    const Form report = service.errorReports().constFirst();
    // Only the type of the error is sent. Its message holds a file path, which must not leave the
    // device.
    EXPECT_EQ(report["errq"], "0, range_error()");
    EXPECT_EQ(report["app_type"], isIOS() ? "IOS" : "Android");
    EXPECT_EQ(report["app_version"], "5.5.1");
}

} // namespace
