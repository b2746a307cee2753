#pragma once

#include "platform/CredentialStore.h"
#include "platform/LocalStore.h"

/// Secrets in an owner-only file, each sealed with AES-GCM under a random key of this installation.
class SealedCredentials : public CredentialStore {
public:
    explicit SealedCredentials(const QString& folder);

    bool contains(const QString& name) const { return m_entries.contains(name); }
    /// An entry that was tampered with, or whose key is gone, reads as none.
    void read(const QString& name, const Reply<QString>& reply) override;
    void write(const QString& name, const QString& secret) override;
    void erase(const QString& name) override;

private:
    QByteArray keyMadeIfMissing() const;

    QString m_keyPath;
    LocalStore m_entries;
};
