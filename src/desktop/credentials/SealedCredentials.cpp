/*
 * Each secret is encrypted with a key from one file and stored as Base64 text in another. Writing
 * makes the key when needed, while reading never does. Failures inside travel as exceptions up to
 * read and write, which turn them into an empty reply or a dropped entry.
 */
#include "desktop/credentials/SealedCredentials.h"

#include "platform/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

// OpenSSL's calls used here return 1 for success, and a true condition converts to 1 as well, so
// both can be checked this way.
void check(int result) {
    if (result != 1)
        throw std::runtime_error("The cipher failed");
}

uchar* bytesOf(QByteArray& array) {
    return reinterpret_cast<uchar*>(array.data());
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, 0);
    check(RAND_bytes(bytesOf(bytes), count));
    return bytes;
}

/// One run of AES-256-GCM. The entry's name is authenticated too, so that entries cannot be swapped.
class Cipher {
public:
    // The values are those that EVP_CipherInit_ex expects for decrypting and encrypting.
    enum Direction { Open = 0, Seal = 1 };

    // The arrays are taken by value because bytesOf needs data it may write to.
    Cipher(Direction direction, QByteArray key, QByteArray nonce, QByteArray name) {
        // OpenSSL reads 32 bytes from the key without knowing the array's size, so a missing or
        // cut key must be stopped here.
        check(m_context && key.size() == keySize);
        check(EVP_CipherInit_ex(m_context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction));
        int written = 0;
        // Without an output buffer the input is only authenticated, not encrypted. This has to
        // come before the data.
        check(EVP_CipherUpdate(m_context.get(), nullptr, &written, bytesOf(name), static_cast<int>(name.size())));
    }

    // Works in place, as GCM's output is as long as its input. It may run once for each object,
    // since it finishes the cipher.
    QByteArray run(QByteArray data) {
        int written = 0;
        check(EVP_CipherUpdate(m_context.get(), bytesOf(data), &written, bytesOf(data), static_cast<int>(data.size())));
        // When opening, this step compares the tag. A mismatch throws, so unverified text is never
        // returned.
        check(EVP_CipherFinal_ex(m_context.get(), bytesOf(data) + written, &written));
        return data;
    }

    // Only has a value after run has finished sealing.
    QByteArray tag() {
        QByteArray tag(tagSize, 0);
        check(EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()));
        return tag;
    }

    // Must be called before run, which checks against this tag.
    void expectTag(QByteArray tag) {
        check(EVP_CIPHER_CTX_ctrl(m_context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()));
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

/// The nonce, the tag and the ciphertext.
QByteArray sealed(const QByteArray& key, const QString& name, const QString& secret) {
    // Each sealing needs a new nonce, because GCM loses its protection when one is repeated under
    // the same key.
    const QByteArray nonce = randomBytes(nonceSize);
    Cipher cipher(Cipher::Seal, key, nonce, name.toUtf8());
    const QByteArray ciphertext = cipher.run(secret.toUtf8());
    // A secret of 20 bytes gives 12 + 16 + 20 = 48 bytes, or 64 characters of Base64.
    return nonce + cipher.tag() + ciphertext;
}

QString opened(const QByteArray& key, const QString& name, const QByteArray& entry) {
    // A name without an entry arrives here as an empty array and fails, before the slices below
    // could reach past the end.
    check(entry.size() >= nonceSize + tagSize);
    Cipher cipher(Cipher::Open, key, entry.first(nonceSize), name.toUtf8());
    cipher.expectTag(entry.sliced(nonceSize, tagSize));
    return QString::fromUtf8(cipher.run(entry.sliced(nonceSize + tagSize)));
}

} // namespace

SealedCredentials::SealedCredentials(const QString& folder)
    : m_keyPath(folder + "/credentials.key"), m_entries(folder + "/credentials.json") {}

void SealedCredentials::read(const QString& name, const Reply<QString>& reply) {
    try {
        reply(opened(contentsOf(m_keyPath), name, QByteArray::fromBase64(m_entries.value(name).toString().toLatin1())));
    } catch (const std::runtime_error&) {
        reply({});
    }
}

void SealedCredentials::write(const QString& name, const QString& secret) {
    try {
        m_entries.set(name, QString::fromLatin1(sealed(keyMadeIfMissing(), name, secret).toBase64()));
    } catch (const std::runtime_error& error) {
        qWarning("A secret cannot be kept: %s", error.what());
        // An older secret left under this name would otherwise be read as the current one.
        erase(name);
    }
}

void SealedCredentials::erase(const QString& name) {
    if (contains(name))
        m_entries.remove(name);
}

QByteArray SealedCredentials::keyMadeIfMissing() const {
    QByteArray key = contentsOf(m_keyPath);
    // Replacing a key of the wrong size makes entries sealed under an earlier key unreadable.
    if (key.size() != keySize) {
        key = randomBytes(keySize);
        replaceFile(m_keyPath, key, FileAccess::OwnerOnly);
    }
    return key;
}
