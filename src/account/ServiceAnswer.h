#pragma once

#include <QString>
#include <optional>

/// The first record of an answer from the product's servers.
struct ServiceAnswer {
    /// "1", "email" or "nick"; empty when nothing was refused.
    QString err;
    /// 0 when the answer names no account.
    qint64 id = 0;
    QString nick;
    bool isMailUnverified = false;

    /// Nothing for a text that is not a JSON array beginning with a record.
    static std::optional<ServiceAnswer> parse(const QByteArray& text);
};
