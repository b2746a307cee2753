/*
 * Moves secrets from the sealed file to the keyring as write jobs succeed, and notes in a local
 * list which names have arrived. While a sealed entry exists it is the newer one, so reads prefer
 * it.
 */
#include "desktop/credentials/KeyringCredentials.h"

#include <qt6keychain/keychain.h>

namespace {

/// A job deletes itself when it has finished. Jobs run one at a time, in the order started.
template <typename Job>
Job* makeJob(const QString& key) {
    auto* job = new Job("Zolvani");
    job->setKey(key);
    return job;
}

} // namespace

KeyringCredentials::KeyringCredentials(const QString& folder)
    : m_folder(folder), m_sealed(folder), m_inKeyring(folder + "/keyring.json") {}

void KeyringCredentials::read(const QString& name, const Reply<QString>& reply) {
    // A name found in neither place also goes to the sealed store, which replies with an empty
    // string.
    if (m_sealed.contains(name) || !m_inKeyring.contains(name)) {
        m_sealed.read(name, reply);
        return;
    }
    auto* job = makeJob<QKeychain::ReadPasswordJob>(keyOf(name));
    connect(job, &QKeychain::Job::finished, this, [job, reply] { reply(job->textData()); });
    job->start();
}

void KeyringCredentials::write(const QString& name, const QString& secret) {
    m_sealed.write(name, secret);
    auto* job = makeJob<QKeychain::WritePasswordJob>(keyOf(name));
    job->setTextData(secret);
    // If "a" and then "b" are written, the first job ends with change 1 while the count is 2, so
    // it leaves the sealed "b" alone.
    connect(job, &QKeychain::Job::finished, this, [this, job, name, change = ++m_changes[name]] {
        if (job->error() == QKeychain::NoError && change == m_changes.value(name)) {
            m_inKeyring.set(name, true);
            m_sealed.erase(name);
        }
    });
    job->start();
}

void KeyringCredentials::erase(const QString& name) {
    // Must be worked out before the sealed entry goes: that entry may belong to a write still on
    // its way to the keyring.
    const bool mayBeInKeyring = m_inKeyring.contains(name) || m_sealed.contains(name);
    // Keeps a pending write from listing the name again when it ends.
    ++m_changes[name];
    m_sealed.erase(name);
    if (mayBeInKeyring) {
        m_inKeyring.remove(name);
        makeJob<QKeychain::DeletePasswordJob>(keyOf(name))->start();
    }
}
