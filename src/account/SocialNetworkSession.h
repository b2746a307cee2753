#pragma once

#include <QVariantMap>
#include <optional>

/// A user of the social network. Any text but the id may be empty.
struct SocialUser {
    QString id;
    QString email;
    QString name;
    QString gender;
    QString username;

    /// Nothing for a record without an id. One without a username gets it from the name, or else from the e-mail.
    static std::optional<SocialUser> fromRecord(const QVariantMap& record);
    QVariantMap toRecord() const;
};

/// The sign-in at the social network; empty when there is none.
struct SocialNetworkSession {
    QString accessToken;
    SocialUser userInfo;
};
