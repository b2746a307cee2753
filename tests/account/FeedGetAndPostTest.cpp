/*
 * Runs the account client against a local service and checks both ends: the fields that a request
 * carries, and the event, account and password that its answer leaves behind. Helpers such as
 * `logIn`, `check` and `upload` send one request and wait in `await` for its answer. On the way,
 * the service's intercept notes the request in `lastRequest` and replaces the answer if
 * `cannedReply` is set. A canned reply stays in force for later requests until it is changed or
 * reset.
 */
#include "account/FeedGetAndPost.h"

#include "account/AccountFixture.h"
#include "account/UploadRequest.h"
#include "platform/Files.h"
#include "service/AccountService.h"

using enum AccountEvent;
using Outcome = UploadRequest::Outcome;

namespace {

const SocialUser ada{.id = "77", .email = "ada@social.example", .gender = "female", .username = "AdaL"};

/// The client and the local service, over real TLS.
class AccountClient : public AccountFixture {
protected:
    AccountClient() {
        // An empty `cannedReply` leaves the request to the service's own logic.
        service.intercept = [this](const AccountService::Request& request) {
            lastRequest = request;
            return cannedReply;
        };
    }

    QString configuredFolder() const {
        // The file has to be written before the device is built on this folder, which is why the
        // device's initialiser calls this method.
        replaceFile(Folders::below(folder.path()).config + "/zolvani.ini", service.configuration().toUtf8());
        return folder.path();
    }

    template <typename Answer>
    Answer await(const std::function<void(const Reply<Answer>&)>& ask) {
        std::optional<Answer> result;
        const QObject owner;
        ask({&owner, [&](const Answer& answer) { result = answer; }});
        eventually([&] { return result.has_value(); });
        // If no answer has come in time, `value` throws and the test fails here, rather than going
        // on with a made-up answer.
        return result.value();
    }

    AccountEvent logIn(const QString& email = "a@b.co", const QString& password = "secret") {
        return await<AccountEvent>([&](const auto& reply) { client.userLogin(email, password, reply); });
    }
    AccountEvent signUp(const FeedGetAndPost::Registration& registration = {}) {
        return await<AccountEvent>([&](const auto& reply) { client.userRegister(registration, reply); });
    }
    AccountEvent check() {
        return await<AccountEvent>([&](const auto& reply) { client.socialNetworkLoginControl(ada, reply); });
    }
    Outcome upload() {
        // The two escaped bytes and the four letters make up the size=6 that the upload reports.
        const UploadRequest request{.title = "Sea #blue", .tags = "#blue", .size = {4, 3}, .jpeg = "\xFF\xD8jpeg"};
        return await<Outcome>([&](const auto& reply) { request.postToZolvani(device, client, reply); });
    }
    QString storedPassword() {
        return await<QString>([&](const auto& reply) { client.storedPassword(reply); });
    }
    std::string sentFields() const {
        QStringList fields;
        // The picture is listed by its name alone, since its bytes are not readable text.
        for (const QString& name : lastRequest.form.names())
            fields << (name == "Filedata" ? name : name + '=' + lastRequest.form[name]);
        return fields.join(' ').toStdString();
    }

    // The order of these members matters: `configuredFolder` asks the service for its
    // configuration while the device is being initialised, and the client is built on the device.
    AccountService service{{.folder = folder.filePath("service")}};
    FakeDevice device{DeviceProfile::ios(), configuredFolder()};
    FeedGetAndPost client{device, shell};
    AccountService::Request lastRequest;
    std::optional<AccountService::Reply> cannedReply;
};

} // namespace

TEST_F(AccountClient, RegistersLogsInAndUploads) {
    // The password holds characters that have a meaning in form encoding, and the service must
    // receive them unchanged.
    ASSERT_EQ(signUp({.email = "a@b.co", .nick = "alice", .password = "p+ß &=%41"}), loginok);
    EXPECT_EQ(sentFields(), "mode=usrRegister _email_=a@b.co _pass_=p+ß &=%41 _name_=alice apptype=iphone");
    EXPECT_EQ(shell.toasts, QStringList{"a_verification_email_sent"});
    // The address and, in the next line, the nick differ from the registered ones only in case,
    // and still count as taken.
    EXPECT_EQ(signUp({.email = "A@b.co", .nick = "other", .password = "secret"}), emailerr);
    EXPECT_EQ(signUp({.email = "c@d.co", .nick = "Alice", .password = "secret"}), nickerr);
    // This is the password as it would read if decoded once too often, with "+" as a space and
    // "%41" as "A". It must not open the account.
    EXPECT_EQ(logIn("a@b.co", "p ß &=A"), loginerr);

    EXPECT_EQ(upload(), Outcome::SavedWithMailUnverified);
    EXPECT_EQ(sentFields(), "mode=addZolvaniGallery nick=alice userId=1 pass=p+ß &=%41 title=Sea #blue tags=#blue "
                            "apptype=IPHONE width=4 height=3 size=6 isExplore=0 Filename=zolvaniartwork.jpg Filedata "
                            "Upload=Submit Query");

    client.clearSharedObject();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_TRUE(device.credentials().secrets.isEmpty());

    EXPECT_EQ(logIn("a@b.co", "p+ß &=%41"), loginok);
    EXPECT_EQ(sentFields(), "mode=usrLogin user=a@b.co pass=p+ß &=%41");
}

TEST_F(AccountClient, ASocialAccountReplacesTheEarlierOneAndHasNoPassword) {
    service.addAccount("a@b.co", "secret", "alice");
    ASSERT_EQ(logIn(), loginok);
    EXPECT_EQ(check(), snnouser);
    EXPECT_EQ(sentFields(), "user_id=77 screenname=AdaL gender=female email=ada@social.example "
                            "mode=socialnetwork_info_control sntype=FACEBOOK");

    // The typed password is not sent: `_pass_` is empty below, and nothing is stored as a password
    // either.
    EXPECT_EQ(signUp({.email = "ada@b.co", .nick = "adalove", .password = "typed", .socialUser = ada}), loginok);
    EXPECT_EQ(sentFields(), "mode=usrRegister _email_=ada@b.co _pass_= _name_=adalove regtype=socialnetwork "
                            "snuserid=77 gender=female semail=ada@social.example screenname=AdaL sntype=FACEBOOK "
                            "apptype=iphone");
    EXPECT_EQ(client.zvUserNick(), "adalove");
    EXPECT_EQ(storedPassword(), "");
    EXPECT_EQ(upload(), Outcome::Saved);
    // The same check that found no user above now signs in, because the registration has tied the
    // social user to an account.
    EXPECT_EQ(check(), loginok);
    // An account without a password must not open to an empty one.
    EXPECT_EQ(logIn("ada@b.co", ""), loginerr);
}

TEST_F(AccountClient, NoStalePasswordOutlivesAStoreThatLostItsAccount) {
    service.addAccount("a@b.co", "secret", "alice");
    // Produces a password without an account: clearing this store removes the account's data,
    // while the password is kept elsewhere and survives, as the last line makes sure.
    const auto loseTheStoredAccount = [&] {
        ASSERT_EQ(logIn(), loginok);
        device.store("androidData").clear();
        ASSERT_EQ(storedPassword(), "secret");
    };
    const std::pair<const char*, std::function<AccountEvent()>> socialSignIns[] = {
        {"check", [&] { return check(); }},
        {"sign-up",
         [&] { return signUp({.email = "ada@b.co", .nick = "ada", .password = "typed", .socialUser = ada}); }},
    };
    for (const auto& [name, signIn] : socialSignIns) {
        SCOPED_TRACE(name);
        loseTheStoredAccount();
        // The canned account makes both ways of signing in succeed alike, though the service knows
        // no such social user.
        cannedReply = {R"([{"id":7,"nick":"ada"}])"};
        ASSERT_EQ(signIn(), loginok);
        cannedReply.reset();
        EXPECT_EQ(storedPassword().toStdString(), "");
        // The outcome does not matter here; the upload is sent to see which password it carries.
        upload();
        EXPECT_EQ(lastRequest.form["pass"].toStdString(), "");
    }

    loseTheStoredAccount();
    // Creating a client is all that it takes to drop the leftover password.
    const FeedGetAndPost restarted(device, shell);
    EXPECT_EQ(storedPassword().toStdString(), "") << "a password that belongs to no account is dropped at start";
}

TEST_F(AccountClient, ReadsEveryKindOfAnswer) {
    // An `err` outweighs an id in the same answer, and an id may come as a number or a string. An
    // id of 0 means no user, whereas an empty list or a page of HTML makes the social check itself
    // fail. An upload is more lenient: it counts as saved unless the answer holds an `err` or the
    // request fails with a status such as 500.
    const struct {
        AccountService::Reply reply;
        AccountEvent login, registration, check;
        Outcome upload;
    } cases[] = {
        {{R"([{"id":5,"nick":"first"}])"}, loginok, loginok, loginok, Outcome::Saved},
        {{R"([{"id":"5","mailverify":"0"}])"}, loginok, loginok, loginok, Outcome::SavedWithMailUnverified},
        {{R"([{"err":1,"id":9}])"}, loginerr, registererr, snnouser, Outcome::Refused},
        {{R"([{"err":"email"}])"}, loginerr, emailerr, snnouser, Outcome::Refused},
        {{R"([{"id":0}])"}, loginerr, registererr, snnouser, Outcome::Saved},
        {{"[]"}, loginerr, registererr, snusercontrolerr, Outcome::Saved},
        {{"<html>"}, loginerr, registererr, snusercontrolerr, Outcome::Saved},
        {{R"([{"id":9}])", 500}, connectionerr, connectionerr, snusercontrolerr, Outcome::NotDelivered},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply.body.toStdString());
        cannedReply = expected.reply;
        EXPECT_EQ(logIn(), expected.login);
        EXPECT_EQ(signUp(), expected.registration);
        EXPECT_EQ(check(), expected.check);
        EXPECT_EQ(upload(), expected.upload);
        // The successful rows come first and all carry the id 5. The later rows, some with an id
        // of 9 or 0, must leave that account in place.
        EXPECT_EQ(client.zvUserID(), 5);
    }
}

TEST_F(AccountClient, AnAnswerNobodyWaitsForIsStoredWithItsOwnRequestsPassword) {
    service.addAccount("a@b.co", "secret", "alice");
    // The empty reply means that nobody hears of the outcome, yet the account is still to be
    // stored.
    client.userLogin("a@b.co", "secret", {});
    // A second log-in with another password follows without waiting for the first. Were the
    // password shared between requests, "mistaken" could end up stored with the first account.
    EXPECT_EQ(logIn("other@b.co", "mistaken"), loginerr);

    ASSERT_TRUE(eventually([&] { return client.isSignedIn(); }));
    EXPECT_EQ(device.store("androidData").value("usrEmail"), "a@b.co");
    EXPECT_EQ(storedPassword(), "secret");
}

TEST_F(AccountClient, AForgottenPasswordIsReplacedAndTheOldOneNoLongerUploads) {
    service.addAccount("~~~@b.co", "secret", "alice");
    ASSERT_EQ(logIn("~~~@b.co"), loginok);

    EXPECT_TRUE(await<bool>([&](const auto& reply) { client.forgotPassword("~~~@b.co", reply); }));
    // The expected value contains a "+", which must arrive as such and not as a space.
    EXPECT_EQ(sentFields(), "fp=Zm9yZ2V0cGFzc3x8fH5+fkBiLmNv");
    EXPECT_EQ(upload(), Outcome::Refused);
    // The new password is the last word of the first mail. With no mail at all, `value(0)` gives
    // an empty text and the log-in fails.
    EXPECT_EQ(logIn("~~~@b.co", service.mails().value(0).trimmed().section(' ', -1)), loginok);
}
