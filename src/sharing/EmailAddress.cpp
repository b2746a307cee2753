/*
 * Matches the whole text against one pattern, built at the first call and kept for later ones.
 */
#include "sharing/EmailAddress.h"

#include <QRegularExpression>

bool isValidEmail(const QString& text) {
    static const QString word = R"([^\s\p{Cc}@.,;:<>()\[\]\\"]+)";
    static const QString label = R"((?!-)[\p{L}\p{M}\p{N}-]+(?<!-))";
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QString(R"(%1(\.%1)*@(%2\.)+(?=..)%2)").arg(word, label)));
    return address.match(text).hasMatch();
}
