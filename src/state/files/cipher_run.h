#pragma once

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

/// One pass of an OpenSSL cipher over one message. Key and IV have the lengths that the cipher asks for.
class CipherRun {
public:
    enum class Direction { decipher = 0, encipher = 1 };

    CipherRun(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view iv);

    /// Nothing if the padding or the authentication tag is wrong.
    std::optional<std::string> process(std::string_view input);
    /// Reads or sets the tag of an authenticated cipher: `request` is `EVP_CTRL_AEAD_GET_TAG` or `..._SET_TAG`.
    bool exchange_tag(int request, std::string& tag);

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    bool ready_ = false;
};

} // namespace zuv
