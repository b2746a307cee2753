/*
 * Passes the SDK's calls on by name, and turns the text answer of a graph request into a JSON
 * object for its reply.
 */
#include "platform/SocialSdk.h"

#include <QJsonDocument>

void SocialSdk::initialise(const QString& applicationId, const QString& urlSchemeSuffix) const {
    call("initialise", {applicationId, urlSchemeSuffix});
}

void SocialSdk::initialise(const QString& applicationId, const StatusReply& ready) const {
    ask("initialise", {applicationId}, ready);
}

void SocialSdk::logInWithReadPermissions(const QStringList& permissions, const StatusReply& reply) const {
    ask("logInWithReadPermissions", {QVariant(permissions)}, reply);
}

void SocialSdk::graphRequest(const QString& path, const QVariantMap& parameters,
                             const Reply<QJsonObject>& reply) const {
    ask("graphRequest", {path, parameters, "GET"}, [reply](const StatusEvent& status) {
        // A failed status, broken JSON and JSON that is no object, such as "[1]", all give an
        // empty record, so the receiver cannot tell them apart.
        reply(status.isOk() ? QJsonDocument::fromJson(status.level.toUtf8()).object() : QJsonObject());
    });
}
