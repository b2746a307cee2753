#include "service/AccountBook.h"

#include "service/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

constexpr int hashRounds = 100'000;
constexpr int hashLength = 32;

QByteArray hashOf(const QString& password, const QByteArray& salt) {
    const QByteArray secret = password.toUtf8();
    QByteArray hash(hashLength, 0);
    if (!PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                           hashRounds, EVP_sha256(), hashLength, reinterpret_cast<unsigned char*>(hash.data())))
        throw std::runtime_error("cannot hash a password");
    return hash.toHex();
}

QJsonObject toJson(const Account& account) {
    return {{"id", account.id},
            {"email", account.email},
            {"nick", account.nick},
            {"socialId", account.socialId},
            {"verificationCode", account.verificationCode},
            {"salt", QString::fromLatin1(account.salt)},
            {"passwordHash", QString::fromLatin1(account.passwordHash)}};
}

Account fromJson(const QJsonObject& record) {
    return {.id = record["id"].toInt(),
            .email = record["email"].toString(),
            .nick = record["nick"].toString(),
            .socialId = record["socialId"].toString(),
            .verificationCode = record["verificationCode"].toString(),
            .salt = record["salt"].toString().toLatin1(),
            .passwordHash = record["passwordHash"].toString().toLatin1()};
}

} // namespace

void Account::setPassword(const QString& password) {
    salt = QUuid::createUuid().toByteArray(QUuid::Id128);
    passwordHash = hashOf(password, salt);
}

bool Account::hasPassword(const QString& password) const {
    return hashOf(password, salt) == passwordHash;
}

AccountBook::AccountBook(QString path) : m_path(std::move(path)) {
    for (const auto& record : QJsonDocument::fromJson(readWholeFile(m_path)).array())
        m_accounts << fromJson(record.toObject());
}

std::optional<Account> AccountBook::withId(int id) const {
    if (id < 1 || id > m_accounts.size())
        return std::nullopt;
    return m_accounts[id - 1];
}

std::optional<Account> AccountBook::with(QString Account::*field, const QString& value) const {
    for (const Account& account : m_accounts)
        if (!value.isEmpty() && value.compare(account.*field, Qt::CaseInsensitive) == 0)
            return account;
    return std::nullopt;
}

Account AccountBook::store(Account account) {
    QList<Account> accounts = m_accounts;
    if (account.id == 0) {
        accounts.emplaceBack();
        account.id = static_cast<int>(accounts.size());
    }
    accounts[account.id - 1] = account;

    QJsonArray records;
    for (const Account& each : accounts)
        records << toJson(each);
    writePrivateFile(m_path, QJsonDocument(records).toJson());
    m_accounts = accounts;
    return account;
}
