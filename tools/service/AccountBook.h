#pragma once

#include <QList>
#include <QString>
#include <optional>

/// One registered user.
struct Account {
    int id = 0;
    QString email;
    QString nick;
    /// The user's id at the social network, for an account that signed up through it.
    QString socialId;
    /// What the verification link carries; empty once it has been opened.
    QString verificationCode;
    QByteArray salt;
    QByteArray passwordHash;

    void setPassword(const QString& password);
    bool hasPassword(const QString& password) const;
};

/// The service's accounts, kept in one JSON file. E-mails and nicks compare without case.
class AccountBook {
public:
    explicit AccountBook(QString path);

    std::optional<Account> withId(int id) const;
    /// The account whose `field` holds `value`; an empty value matches none.
    std::optional<Account> with(QString Account::*field, const QString& value) const;

    /// Replaces the account of the same id, or adds one that has none yet, and gives it back with its id.
    Account store(Account account);

private:
    QString m_path;
    QList<Account> m_accounts;
};
