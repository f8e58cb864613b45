/*
 * Checks a TLS certificate and key with OpenSSL and returns the first problem as text. The OpenSSL
 * objects are held by smart pointers, so each early return frees them.
 */
#include "server/http/tls_files.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace zuv::server {

namespace {

struct Free_Bio {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct Free_Certificate {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct Free_Key {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

// The BIO reads `text` in place without a copy, so `text` must outlive it. The callers' temporary
// lasts until the end of the whole expression, after the parse.
std::unique_ptr<BIO, Free_Bio> reader(const std::string& text) {
    return std::unique_ptr<BIO, Free_Bio>(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

} // namespace

std::string tls_problem(const std::string& certificate_pem, const std::string& key_pem) {
    const std::unique_ptr<X509, Free_Certificate> certificate(
        PEM_read_bio_X509(reader(certificate_pem).get(), nullptr, nullptr, nullptr));
    // Only the first certificate in the text is read; any chain after it is not looked at.
    if (!certificate) {
        return "--tls-cert is not a PEM certificate";
    }
    // No passphrase is asked for: a key that needs one cannot be read by a service that starts on its own.
    const std::unique_ptr<EVP_PKEY, Free_Key> key(
        PEM_read_bio_PrivateKey(reader(key_pem).get(), nullptr, nullptr, const_cast<char*>("")));
    if (!key) {
        return "--tls-key is not an unencrypted PEM private key";
    }
    // Compares the key with the certificate's public key. Dates and host names are not checked.
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        return "--tls-key does not belong to --tls-cert";
    }
    return {};
}

} // namespace zuv::server
