/*
 * Converts a social network user to and from the map that is both received from the network and
 * kept in the store.
 */
#include "account/SocialNetworkSession.h"

std::optional<SocialUser> SocialUser::fromRecord(const QVariantMap& record) {
    SocialUser user{.id = record["id"].toString(),
                    .email = record["email"].toString(),
                    .name = record["name"].toString(),
                    .gender = record["gender"].toString(),
                    .username = record["username"].toString()};
    if (user.id.isEmpty() || user.id == "undefined")
        return std::nullopt;
    // The name "Ada Lovelace" gives "AdaLovelace"; without a name, the part of the e-mail before
    // the "@" is taken.
    if (user.username.isEmpty())
        user.username = user.name.isEmpty() ? user.email.section('@', 0, 0) : user.name.trimmed().remove(' ');
    return user;
}

QVariantMap SocialUser::toRecord() const {
    return {{"id", id}, {"email", email}, {"name", name}, {"gender", gender}, {"username", username}};
}
