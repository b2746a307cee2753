/*
 * Tests which username a social sign-in yields, what of it survives a restart, and when the bridge
 * gives up waiting. The test plays the SDK: `answer` replies to the latest native call of a given
 * name, and `wait` moves the held clock on. The bridge's two outcome signals are collected in
 * `events`, in the order in which they come.
 */
#include "account/FacebookNative.h"

#include "account/AccountFixture.h"
#include "platform/Files.h"

namespace {

class SocialBridge : public AccountFixture {
protected:
    SocialBridge() {
        device.values["accessToken"] = "the-token";
        QObject::connect(&bridge, &FacebookNative::facebook_loggedin, [this] { events << "in"; });
        QObject::connect(&bridge, &FacebookNative::facebook_not_loggedin, [this] { events << "not in"; });
    }

    void answer(const QString& call, const QString& level = {}) {
        device.lastCall(call).answer({.code = Status::ok, .level = level});
        wait(16);
    }

    void signIn(const QString& userRecord) {
        bridge.init();
        answer("initialise");
        answer("logInWithReadPermissions");
        answer("graphRequest", userRecord);
    }

    // A second bridge over the same device shows what the first one has stored, not what it holds
    // in memory.
    SocialNetworkSession afterRestart() {
        const FacebookNative restarted(device, shell, stage);
        wait(16);
        return restarted.facebookService();
    }

    Stage stage{{}};
    FakeDevice device{DeviceProfile::android(), folder.path()};
    FacebookNative bridge{device, shell, stage};
    QStringList events;
};

} // namespace

TEST(SocialUser, GetsAUsername) {
    // A given username wins, then the name without its white space, then the email up to its first
    // "@"; a record with none of them yields an empty one.
    const std::pair<QVariantMap, QString> cases[] = {
        {{{"name", "\tAda K Lovelace "}, {"email", "a@b.co"}}, "AdaKLovelace"},
        {{{"email", "ada@b@c"}}, "ada"},
        {{{"name", "Ada"}, {"username", "countess"}}, "countess"},
        {{}, ""}};
    for (auto [record, username] : cases) {
        record["id"] = "1";
        EXPECT_EQ(SocialUser::fromRecord(record).value().username, username);
    }
}

TEST_F(SocialBridge, KeepsTheSignInWithItsTokenOutOfTheStoreUntilItIsRemoved) {
    signIn(R"({"id":"77","name":"Ada L"})");
    EXPECT_FALSE(contentsOf(device.folders().data + "/zvData.json").contains("the-token"));

    // This id counts as a failed sign-in. The running session loses its token, while a restart
    // still finds the earlier sign-in.
    signIn(R"({"id":"undefined"})");
    EXPECT_EQ(events, (QStringList{"in", "not in"}));
    EXPECT_EQ(bridge.facebookService().accessToken, "");
    EXPECT_EQ(afterRestart().accessToken, "the-token");
    EXPECT_EQ(afterRestart().userInfo.username, "AdaL");

    bridge.setFacebookStageAndSaredObj(std::nullopt);
    EXPECT_TRUE(device.credentials().secrets.isEmpty());
    EXPECT_EQ(afterRestart().userInfo.id, "");
}

TEST_F(SocialBridge, GivesUpOnASilentSdkButNotOnASlowUser) {
    bridge.init();
    answer("initialise");
    {
        const QQuickItem consentScreen(stage.layer(Stage::Layer::Device));
        // While an item lies on the device layer, even 100 seconds of silence do not end the
        // attempt.
        wait(100'000);
        EXPECT_TRUE(shell.isBusy);
    }
    answer("logInWithReadPermissions");
    // Now the layer is empty, and 30 seconds of silence are enough.
    wait(30'000);
    EXPECT_FALSE(shell.isBusy);

    // The answer comes too late: it must not add an "in" to the failure already reported.
    answer("graphRequest", R"({"id":"77"})");
    EXPECT_EQ(events, QStringList{"not in"});
}
