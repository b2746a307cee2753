/*
 * Plays the social network on the desktop: login consent, a token, a small graph service and a
 * post screen. A login that the user accepts creates the token, which the application reads
 * through accessToken and must send back with a graph request. Logging out clears it, and graph
 * requests are refused until the next login.
 */
#include "desktop/extensions/SocialExtension.h"
#include "assets/TextLines.h"

#include "desktop/SystemApps.h"
#include "desktop/screens/PostScreen.h"
#include "desktop/screens/PromptScreen.h"
#include "platform/Device.h"

#include <QJsonDocument>
#include <QUuid>

SocialExtension::SocialExtension(SystemApps& apps) : m_apps(apps) {
    action("initialise", [](const Call& call) { call.answer({Status::ok}); });
    ignore({"setLogging", "setShareDialogMode", "setLogInBehaviour", "release"});
    action("logInWithReadPermissions", [this](const Call& call) { logIn(call); });
    action("logOut", [this](const Call&) { m_accessToken.clear(); });
    query("accessToken", [this](const Call&) { return m_accessToken; });
    action("graphRequest", [this](const Call& call) { graphRequest(call); });
    action("sharePhoto", [this](const Call& call) { sharePhoto(call); });
}

void SocialExtension::logIn(const Call& call) {
    // The token is stored before the answer goes out, so the application can read it while
    // handling that answer. A refused consent leaves an earlier token in place.
    const auto issueToken = [this, answer = call.answer](const StatusEvent& consent) {
        if (consent.isOk())
            m_accessToken = QUuid::createUuid().toString(QUuid::Id128);
        answer(consent);
    };
    const DeviceProfile::SocialAccount& account = m_apps.device().profile().socialAccount;
    const QString user = account.name.isEmpty() ? account.id : account.name;
    m_apps.screens().show<PromptScreen>(issueToken, "user", qtTrId("device_consent_question").arg(heldName(user)),
                                        qtTrId("device_consent_detail"));
}

void SocialExtension::graphRequest(const Call& call) {
    const QVariantMap parameters = call.arguments.value(1).toMap();
    // The empty token is tested separately, because after a logout an empty "access_token" would
    // otherwise equal it.
    if (call.text(0) != u"me" || m_accessToken.isEmpty() || parameters.value("access_token") != m_accessToken) {
        call.answer({Status::error, "The graph service refused the request"});
        return;
    }
    const DeviceProfile::SocialAccount& account = m_apps.device().profile().socialAccount;
    const QHash<QString, QString> known{
        {"id", account.id}, {"email", account.email}, {"name", account.name}, {"gender", account.gender}};
    QJsonObject record;
    // Unknown fields and those the profile leaves empty are omitted, not sent as empty text. With
    // "id,name,age" and an account without a name, the record holds just the id. The names are not
    // trimmed, so a space after a comma makes a field unknown.
    for (const QString& field : parameters.value("fields").toString().split(',')) {
        if (!known.value(field).isEmpty())
            record.insert(field, known.value(field));
    }
    call.answer({Status::ok, QJsonDocument(record).toJson(QJsonDocument::Compact)});
}

void SocialExtension::sharePhoto(const Call& call) {
    // A cancel is renamed here and OK is renamed by the wrapped answer; an error passes through
    // both unchanged.
    const auto report = [answer = answeringOkAs(SocialSdk::completed, call.answer)](const StatusEvent& status) {
        answer(status.isCancel() ? StatusEvent{SocialSdk::cancelled} : status);
    };
    const DeviceProfile& profile = m_apps.device().profile();
    // Outside iOS, red and blue are exchanged before the picture is shown: a pixel of (200, 10,
    // 30) becomes (30, 10, 200).
    const QImage picture = profile.isIOS() ? call.picture(0) : call.picture(0).rgbSwapped();
    m_apps.screens().show<PostScreen>(report, "Facebook", profile.outbox, picture);
}
