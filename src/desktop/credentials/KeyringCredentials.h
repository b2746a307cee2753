#pragma once

#include "desktop/credentials/SealedCredentials.h"

#include <QHash>

/// Secrets in the user's keyring. Each is sealed in a file first and stays there until the keyring has taken it, so
/// that neither a missing keyring nor quitting loses it.
class KeyringCredentials : public QObject, public CredentialStore {
public:
    explicit KeyringCredentials(const QString& folder);

    void read(const QString& name, const Reply<QString>& reply) override;
    void write(const QString& name, const QString& secret) override;
    void erase(const QString& name) override;

private:
    /// Installations with different data folders keep apart in the one keyring.
    QString keyOf(const QString& name) const { return m_folder + '/' + name; }

    QString m_folder;
    SealedCredentials m_sealed;
    /// The names that the keyring holds. It is asked for no others, so it stays locked for a user who never signs in.
    LocalStore m_inKeyring;
    /// Counts the changes of each secret, to tell whether a write that ends is still the latest.
    QHash<QString, int> m_changes;
};
