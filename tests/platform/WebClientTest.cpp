/*
 * Runs the web client against a local HTTPS service and checks what is sent, which hosts are
 * refused and how each request ends. The service's intercept records every request body it sees
 * and returns the reply that the test has set, so a test can examine both ends. Time limits are
 * tested on a held clock, while the network traffic itself runs in real time.
 */
#include "platform/WebClient.h"

#include "service/AccountService.h"
#include "support/Answers.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using Outcome = WebAnswer::Outcome;

class Web : public testing::Test {
protected:
    Web() {
        Clock::hold();
        // The reply is read afresh at each request, so a test may change serverReply between two
        // of them.
        service.intercept = [this](const AccountService::Request& request) {
            bodies.append(request.body);
            return serverReply;
        };
    }

    QUrl address(const QString& scheme = "https") const { return {scheme + "://" + service.host() + "/a.php"}; }

    Outcome outcomeOfPost(WebClient& client, const QUrl& url) {
        client.postForm(url, {{"password", "secret"}}, answers.reply());
        return answers.next().outcome;
    }

    // The order of these members matters: the service needs the folder's path, and the client
    // needs the service's certificate. They are destroyed in reverse.
    QTemporaryDir folder;
    AccountService service{{.folder = folder.path()}};
    AccountService::Reply serverReply{"0123456789"};
    QByteArrayList bodies;
    WebClient web{service.certificatePath()};
    Answers<WebAnswer> answers;
};

TEST_F(Web, AFormIsPercentEncodedInOrder) {
    web.postForm(address(), {{"z", "a+b c&d=é%41"}, {"a", ""}}, answers.reply());
    EXPECT_EQ(answers.next().body, "0123456789");
    // The percent sign is encoded itself, so a typed %41 arrives as %2541 and not as A. A space
    // becomes %20, é its two UTF-8 bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(bodies, QByteArrayList{"z=a%2Bb%20c%26d%3D%C3%A9%2541&a="});
}

TEST_F(Web, NothingIsSentWithoutAVerifiedHost) {
    // This client was not given the service's certificate, so it must refuse even the right host
    // name.
    WebClient distrusting;
    QUrl otherName = address();
    otherName.setHost("127.0.0.1");
    EXPECT_EQ(outcomeOfPost(distrusting, address()), Outcome::SecurityError);
    EXPECT_EQ(outcomeOfPost(web, otherName), Outcome::SecurityError);
    EXPECT_EQ(outcomeOfPost(web, address("http")), Outcome::SecurityError);
    EXPECT_EQ(outcomeOfPost(web, {}), Outcome::IoError);
    web.get(QUrl::fromLocalFile(service.certificatePath()), 1 << 20, answers.reply());
    EXPECT_EQ(answers.next().outcome, Outcome::SecurityError);
    // The refusals must come before the form leaves: an error reported after sending would have
    // left a body here.
    EXPECT_TRUE(bodies.isEmpty());
}

TEST_F(Web, AnErrorStatusAForeignRedirectAndTooLongAnAnswerFail) {
    // The reply has ten bytes, so a limit of 9 fails and a limit of 10 is just enough.
    web.get(address(), 9, answers.reply());
    EXPECT_EQ(answers.next().outcome, Outcome::IoError);
    web.get(address(), 10, answers.reply());
    EXPECT_EQ(answers.next().outcome, Outcome::Completed);

    serverReply = {.status = 500};
    EXPECT_EQ(outcomeOfPost(web, address()), Outcome::IoError);

    AccountService other({.folder = folder.path()});
    other.intercept = [](const AccountService::Request&) { return AccountService::Reply{"stolen"}; };
    // A 307 asks for the same post, password included, to be repeated at the new address. The
    // other server would answer it with success, so following it would not give the expected
    // error.
    serverReply = {.status = 307, .location = "https://" + other.host().toUtf8() + "/a.php"};
    EXPECT_EQ(outcomeOfPost(web, address()), Outcome::IoError);
}

TEST_F(Web, ASilentServerIsGivenUpAfterThirtySecondsOrWithTheOwner) {
    serverReply = {.isSilent = true};
    auto owner = std::make_unique<QObject>();
    web.postForm(address(), {}, {owner.get(), [](const WebAnswer&) { ADD_FAILURE(); }});
    owner.reset();
    // Checked without a turn of the event loop: the request has to end together with its owner.
    EXPECT_FALSE(web.isBusy());

    web.postForm(address(), {{"a", "b"}}, answers.reply());
    // The clock may move only once the server has the request, so that the limit runs out while
    // waiting for the answer. The first post had an empty form, so this body can only be the
    // second's.
    ASSERT_TRUE(QTest::qWaitFor([this] { return bodies.contains("a=b"); }, 20'000));
    Clock::advance(29'999);
    EXPECT_TRUE(answers.received.isEmpty());
    Clock::advance(1);
    EXPECT_EQ(answers.next().outcome, Outcome::TimedOut);
}

} // namespace
