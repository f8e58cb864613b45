/*
 * Runs one message through an OpenSSL context that the constructor sets up. A failed set-up is
 * kept in `ready_` and makes both methods fail.
 */
#include "state/files/cipher_run.h"

#include "state/files/encodings.h"

namespace zuv {

CipherRun::CipherRun(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view iv)
    : ready_(context_ &&
             EVP_CipherInit_ex(context_.get(), cipher, nullptr, raw(key), raw(iv), static_cast<int>(direction)) == 1) {}

std::optional<std::string> CipherRun::process(std::string_view input) {
    // Padding can add a block: under AES-CBC, 16 bytes of input give 32 of output. The surplus is
    // cut off below.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!ready_ || EVP_CipherUpdate(context_.get(), raw_output(output), &body, raw(input), raw_size(input)) != 1 ||
        EVP_CipherFinal_ex(context_.get(), raw_output(output) + body, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

bool CipherRun::exchange_tag(int request, std::string& tag) {
    // The tag's size is the length asked for, so a caller that reads a tag must size the string
    // first.
    return ready_ && EVP_CIPHER_CTX_ctrl(context_.get(), request, raw_size(tag), tag.data()) == 1;
}

} // namespace zuv
