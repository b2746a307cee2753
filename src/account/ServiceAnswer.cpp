/*
 * Reads the first record of a server's JSON answer. Each value passes through textOf first, so
 * that numbers, texts and booleans are all judged by the same rules.
 */
#include "account/ServiceAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The servers write numbers now as numbers and now as texts.
QString textOf(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    // Sixteen digits keep a long id whole: 1234567890 stays "1234567890", while the default six
    // would give "1.23457e+09", which toLongLong reads as 0.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 16) : value.toString();
}

} // namespace

std::optional<ServiceAnswer> ServiceAnswer::parse(const QByteArray& text) {
    const QJsonValue first = QJsonDocument::fromJson(text).array().at(0);
    if (!first.isObject())
        return std::nullopt;

    // Tells a missing mailverify, whose empty text fails to convert, from a real 0.
    bool tellsOfMail = false;
    const double mailverify = textOf(first["mailverify"]).toDouble(&tellsOfMail);
    const QString err = textOf(first["err"]);
    return ServiceAnswer{.err = err == "0" ? QString() : err,
                         .id = std::max<qint64>(0, textOf(first["id"]).toLongLong()),
                         .nick = textOf(first["nick"]),
                         .isMailUnverified = tellsOfMail && mailverify < 1};
}
