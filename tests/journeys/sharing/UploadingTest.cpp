/*
 * Takes a photo from the share sheet to the account server and checks what the user is told at
 * each step, with a working server and with failing ones. SetUp leaves each test with a red
 * 1200x900 photo open and the upload row tapped, so a signed-out user starts at the log-in panel.
 * The tests then shape the server's behaviour through service: answerWith() replaces its replies
 * and counts the requests, replaceServiceWithImpostor() swaps the server, and service.reset()
 * takes it away. An intercept belongs to the server it was set on, so it goes when that server
 * goes, while interceptedCount runs on through the test.
 */
#include "photo/History.h"
#include "support/OnlineJourney.h"

#include <QCloseEvent>
#include <QQuickWindow>

using testing::AllOf;

namespace {

const QString saved = "Your photo has been saved.";
const QString noConnection = "Please check your internet connection.";

class Uploading : public OnlineJourney {
protected:
    void SetUp() override {
        start(socialProfile());
        openPhoto(flat({1200, 900}, 0xFF0000));
        tapUploadRow();
    }

    // Can be called again after an upload, whether or not the sheet, a toast or a prompt still
    // shows. It waits out the toasts first, as back() and the taps are meant for what lies beneath
    // them.
    void tapUploadRow() {
        // A prompt comes when the toast has gone.
        while (sees("checkToast") || sees("warningToast"))
            wait(100);
        settle();
        while (sees("ratePanel") || sees("tavinnePanel"))
            back();
        // The sheet can still be open, as it is after stepping back from the log-in panel, and
        // then its row is tapped directly.
        if (!sees("saveMenu"))
            tap("shareButton");
        tap("Upload to Zolvani");
    }

    // A title field that never comes ends only this helper: a fatal assertion returns from the
    // function it stands in, and the calling test goes on.
    void submitTitle(const QString& title) {
        ASSERT_TRUE(comesToSee("titleField"));
        type(title);
        pressKey(Qt::Key_Return);
    }

    // Gives the same reply to every request from now on. The reply is captured by value, so a
    // temporary may be passed. A second call changes the reply but does not reset the count.
    void answerWith(const AccountService::Reply& reply) {
        service->intercept = [this, reply](const auto&) {
            ++interceptedCount;
            return reply;
        };
    }

    // Waits for exactly this total since the test began, so a request too many fails it as well as
    // one too few.
    void awaitIntercepted(int count) {
        ASSERT_TRUE(eventually([&] { return interceptedCount == count; }));
    }

    /// Puts a server that the app does not trust at the same address.
    void replaceServiceWithImpostor() {
        // The port must be read before emplace() destroys the running server. It is what follows
        // the first colon of the host, so "localhost:8080" would give 8080.
        const quint16 port = service->host().section(':', 1).toUShort();
        service.emplace(AccountService::Options{.folder = outside.filePath("impostor"), .port = port});
        // Set after the swap, because the intercept has to be on the new server. A request that
        // got through to it would raise interceptedCount.
        answerWith({R"([{"id":1}])"});
    }

    // Reads back the newest upload's file, so at least one upload must have arrived. JPEG is
    // lossy, which is why callers compare colours with ColourNear.
    Image lastUpload() const { return Image::fromQImage(QImage(service->uploads().constLast().jpegPath)); }

    int interceptedCount = 0;
};

} // namespace

TEST_P(Uploading, RegisterUploadAndStaySignedIn) {
    keepScreenshot("account-home");
    tap("Continue with e-mail");
    keepScreenshot("account-login");
    tap("Register");
    // Each row holds the user name, e-mail address and password, and mends what the row before was
    // refused for: "berta" is long enough where "bert" is not, and "a+b=c&" has six characters
    // where "short" has five. The last row swaps a taken address for a taken name. The password's
    // +, = and & have a meaning in form data, so they also test its encoding.
    const std::pair<QStringList, const char*> refused[] = {
        {{"bert", "bert", "short"}, "username_min_chars"},
        {{"berta", "bert", "short"}, "invalid_email"},
        {{"berta", alicesEmail, "short"}, "password_min_chars"},
        {{"berta", alicesEmail, "a+b=c&"}, "email_is_being_used"},
        {{"alice", "berta@example.org", "a+b=c&"}, "username_is_being_used"}};
    for (const auto& [values, warning] : refused) {
        fillIn("txtUserName", values[0]);
        fillIn("txtRemail", values[1]);
        fillIn("txtRpass", values[2]);
        tap("Create account");
        EXPECT_TRUE(warns(qtTrId(warning)));
    }
    // Only the name is filled in again. The free address and the password are still there from the
    // last row.
    fillIn("txtUserName", "berta");
    keepScreenshot("account-register");
    tap("Create account");
    ASSERT_TRUE(comesToSee("titleField"));
    keepScreenshot("title-entry");
    EXPECT_NO_THROW(reach("checkToast")) << "The title entry covers the notice";
    EXPECT_TRUE(confirms("We have sent you a verification e-mail."));

    submitTitle("Sunset #beach #a");
    EXPECT_TRUE(confirms(saved));
    EXPECT_TRUE(warns("Please verify your e-mail address."));
    ASSERT_EQ(service->uploads().size(), 1);
    EXPECT_EQ(service->uploads()[0].title, "Sunset #beach #a");
    // "#a" stays in the title but does not become a tag.
    EXPECT_EQ(service->uploads()[0].tags, "#beach");
    EXPECT_THAT(lastUpload(), AllOf(HasSize(1200, 900), ColourNear(255, 0, 0)));

    restart();
    // The password must not be found on disk, yet the user stays signed in: the second upload
    // below reaches the title field without a log-in.
    EXPECT_FALSE(isInAnyFile("a+b=c&"));
    tap("editorButton");
    // The restarted app loads its stored photo when the editor opens. The step added next needs
    // that photo to be there.
    ASSERT_TRUE(eventually([&] { return !history().readedBitmapData().isNull(); }));
    history().addHistoryAction(Image::transparent({60, 40}), "Cleared");
    tapUploadRow();
    submitTitle("Nothing");
    EXPECT_TRUE(confirms(saved));
    // JPEG has no transparency, so the wholly transparent picture must arrive as white.
    EXPECT_THAT(lastUpload(), AllOf(HasSize(60, 40), ColourNear(255, 255, 255)));
}

TEST_P(Uploading, SignUpThroughTheSocialNetwork) {
    tap("Continue with Facebook");
    // Stepping back from the device's sign-in screen must also take the loader away, or the second
    // attempt could not be made.
    tap("deviceBack");
    EXPECT_FALSE(sees("loader"));
    tap("Continue with Facebook");
    tap("deviceConfirm");
    ASSERT_TRUE(comesToSee("AdaLovelace"));
    keepScreenshot("account-nick");

    fillIn("txtUserNameUn", "alice");
    tap("Create account");
    EXPECT_TRUE(warns("This username is already taken."));
    fillIn("txtUserNameUn", "countess");
    tap("Create account");
    submitTitle("Engine");
    EXPECT_TRUE(confirms(saved));
    // value(0) gives an empty upload when none arrived, so the check fails instead of reading past
    // the end.
    EXPECT_EQ(service->uploads().value(0).nick, "countess");
    EXPECT_TRUE(device().callsOf("trackEvent").contains(QVariantList{"REGISTER", "FACEBOOK", "REGISTER_TYPE", -1}));
}

TEST_P(Uploading, BackStepsOutOfEachPopUpAndUploadsNothing) {
    // This closes the log-in panel only. The sheet stays open, so its row can be tapped again at
    // once.
    back();
    EXPECT_FALSE(sees("loginPanel"));
    tap("Upload to Zolvani");
    logInAsAlice();
    back();
    EXPECT_FALSE(sees("titleField"));

    tap("Upload to Zolvani");
    submitTitle(" ");
    EXPECT_TRUE(warns(qtTrId("name_tag_should")));
    // One step back closes the sheet here, whereas the step back from the title entry above left
    // it open.
    back();
    EXPECT_FALSE(sees("saveMenu"));
    EXPECT_TRUE(service->uploads().isEmpty());
}

TEST_P(Uploading, ALogInEndsInAWarningWhateverIsWrongWithTheServer) {
    tap("Continue with e-mail");
    submitLogIn(alicesEmail, "mistaken");
    EXPECT_TRUE(warns("The e-mail or password is incorrect."));

    // This reply is neither JSON nor valid UTF-8, since the byte FF never occurs in UTF-8. It must
    // end in the same warning as a wrong password.
    answerWith({"<html>\xFF"});
    submitLogIn();
    EXPECT_TRUE(warns("The e-mail or password is incorrect."));

    answerWith({.isSilent = true});
    tap("lgnButton");
    // The second interception is the silent one, the first being the malformed reply. Waiting for
    // it makes sure that the request is pending before the screenshot and the long wait.
    awaitIntercepted(2);
    keepScreenshot("account-busy");
    wait(28'000);
    EXPECT_TRUE(warns(noConnection));

    replaceServiceWithImpostor();
    tap("lgnButton");
    EXPECT_TRUE(warns(noConnection));
    // The count has not moved, so the app gave up before the impostor received any request.
    EXPECT_EQ(interceptedCount, 2);

    service.reset();
    tap("lgnButton");
    EXPECT_TRUE(warns(noConnection));
    tap("Cancel");
    EXPECT_FALSE(sees("loginPanel"));
}

TEST_P(Uploading, WithoutAHostALogInSaysThatThereIsNoServer) {
    configure({});
    restart();
    tap("Log in");
    tap("Continue with e-mail");
    submitLogIn();
    EXPECT_TRUE(warns("No account server is set up on this device."));
}

TEST_P(Uploading, AnUploadEndsInAWarningWhateverIsWrongWithTheServer) {
    logInAsAlice();
    // Returns the result so that a failure is reported at the caller's line. The warning is
    // checked before tapUploadRow(), which waits until the toast has gone and then opens the title
    // entry that the next call types into.
    const auto uploadWarns = [&](const QString& warning, int afterMs = 0) {
        submitTitle("Sea");
        wait(afterMs);
        testing::AssertionResult result = warns(warning);
        tapUploadRow();
        return result;
    };

    answerWith({R"([{"err":"1"}])"});
    EXPECT_TRUE(uploadWarns(qtTrId("error_try_again")));
    answerWith({.isSilent = true});
    EXPECT_TRUE(uploadWarns(noConnection, 29'000));
    replaceServiceWithImpostor();
    EXPECT_TRUE(uploadWarns(noConnection));
    service.reset();
    EXPECT_TRUE(uploadWarns(noConnection));
}

TEST_P(Uploading, NothingInterruptsItsStartAndALateOutcomeLeavesTheNextUploadAlone) {
    logInAsAlice();
    answerWith({.isSilent = true});
    submitTitle("First");
    // For 800 ms input stays off, and none of the eight Escape presses may cancel the upload or
    // lead to the start screen.
    for (int step = 0; step < 8; ++step) {
        wait(100);
        EXPECT_FALSE(stage().isInputEnabled());
        pressKey(Qt::Key_Escape);
    }
    awaitIntercepted(1);
    EXPECT_FALSE(sees("dashboard"));

    back();
    wait(10'000);
    tapUploadRow();
    submitTitle("Second");
    awaitIntercepted(2);
    // The first upload is now more than 20 s old and the second about 10 s. The warning is the
    // first one's, and the progress panel must still show for the second.
    wait(10'000);
    EXPECT_TRUE(warns(noConnection));
    EXPECT_TRUE(sees("progressPanel"));
}

// Nothing else takes input while an upload starts, but a question that comes then does, the back key too.
TEST_P(Uploading, AQuestionThatComesWhileItStartsIsCancelledByTheBackKey) {
    // The first step back closes the log-in panel and the second the sheet. The edit that follows
    // gives the photo unsaved work, without which closing the window would ask nothing.
    back();
    back();
    tap("Edit");
    tap("Brightness");
    tap("Apply");
    back();
    tapUploadRow();
    logInAsAlice();
    answerWith({.isSilent = true});
    submitTitle("First");
    QCloseEvent close;
    QCoreApplication::sendEvent(&stage().window(), &close);
    ASSERT_TRUE(asksInFront(qtTrId("quit_unsaved_changes")));
    back();
    EXPECT_FALSE(sees(qtTrId("quit_unsaved_changes")));
    EXPECT_FALSE(device().hasQuit);
}

TEST_P(Uploading, AForgottenPasswordIsReportedSentOnlyWhenItWas) {
    tap("Continue with e-mail");
    tap("Forgot your password?");
    fillIn("forgotEmail", alicesEmail);
    keepScreenshot("account-forgot");
    tap("Send");
    EXPECT_TRUE(confirms("An e-mail has been sent to alice@example.org."));
    EXPECT_EQ(service->mails().size(), 1);

    service.reset();
    tap("Forgot your password?");
    // The address is still filled in from the first request. With the server gone, the app must
    // warn and not confirm.
    tap("Send");
    EXPECT_TRUE(warns(noConnection));
}

INSTANTIATE_TEST_SUITE_P(, Uploading, bothPlatforms(), platformName);
