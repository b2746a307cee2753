#include "service/Certificate.h"

#include <QRandomGenerator>
#include <memory>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {

constexpr long day = 24L * 60 * 60;
constexpr long lifetime = 3650 * day;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

template <typename T>
auto owned(T* object, void (*release)(T*)) {
    require(object);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

template <typename Write>
QByteArray pem(Write write) {
    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free_all);
    require(write(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, length};
}

} // namespace

Certificate makeCertificate(const QByteArray& hostName) {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509* x509 = certificate.get();

    require(X509_set_version(x509, X509_VERSION_3));
    require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), QRandomGenerator::system()->generate64()));
    require(X509_gmtime_adj(X509_getm_notBefore(x509), -day));
    require(X509_gmtime_adj(X509_getm_notAfter(x509), lifetime));
    require(X509_set_pubkey(x509, key.get()));

    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>(hostName.constData());
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_UTF8, commonName, -1, -1, 0));
    require(X509_set_issuer_name(x509, name));

    // The app is told to trust this certificate, so it must not be able to vouch for any other.
    const std::pair<int, QByteArray> extensions[] = {{NID_subject_alt_name, "DNS:" + hostName},
                                                     {NID_basic_constraints, "critical,CA:FALSE"}};
    for (const auto& [id, value] : extensions) {
        const auto extension = owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
        require(X509_add_ext(x509, extension.get(), -1));
    }
    require(X509_sign(x509, key.get(), EVP_sha256()) > 0);

    return {.certificate = pem([&](BIO* out) { return PEM_write_bio_X509(out, x509); }),
            .key = pem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}
