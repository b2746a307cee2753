#pragma once

#include "platform/Reply.h"

/// The device's protected store for secrets. A read sees every write and erasure that was asked for before it.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Answers later, since a keyring may have to be unlocked first; with an empty text when there is no such secret.
    virtual void read(const QString& name, const Reply<QString>& reply) = 0;
    virtual void write(const QString& name, const QString& secret) = 0;
    virtual void erase(const QString& name) = 0;
};
