/*
 * Seals short secrets into base64 text and opens them again with a key kept in a file. seal makes
 * that key when read_key finds none, while open never does, since a new key could not match an
 * older text. Both must agree on the byte layout: IV, tag, then body.
 */
#include "state/files/secret_box.h"

#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "state/files/cipher_run.h"
#include "state/files/encodings.h"

#include <openssl/rand.h>

namespace zuv {

namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t iv_size = 12;
constexpr std::size_t tag_size = 16;

std::optional<std::string> random_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    return RAND_bytes(raw_output(bytes), raw_size(bytes)) == 1 ? std::optional(bytes) : std::nullopt;
}

} // namespace

SecretBox::SecretBox() : key_file_(platform().data_folder() / "account.key") {}

std::optional<std::string> SecretBox::seal(std::string_view secret) const {
    std::optional<std::string> key = read_key();
    if (!key) {
        key = make_key();
    }
    // GCM must not use an IV twice under one key, so each call draws a new one.
    const std::optional<std::string> iv = random_bytes(iv_size);
    if (!key || !iv) {
        return std::nullopt;
    }

    CipherRun run(EVP_aes_256_gcm(), CipherRun::Direction::encipher, *key, *iv);
    const std::optional<std::string> body = run.process(secret);
    // The tag covers the whole text, so it can be fetched only after process has finished.
    std::string tag(tag_size, '\0');
    if (!body || !run.exchange_tag(EVP_CTRL_AEAD_GET_TAG, tag)) {
        return std::nullopt;
    }
    // A secret of 5 bytes gives 12 + 16 + 5 = 33 bytes, or 44 base64 characters.
    return to_base64(*iv + tag + *body);
}

std::optional<std::string> SecretBox::open(std::string_view sealed) const {
    const std::optional<std::string> key = read_key();
    const std::string bytes = from_base64(sealed).value_or("");
    // Text that is not base64 has become empty and fails here too. Exactly 28 bytes is allowed: an
    // empty secret.
    if (!key || bytes.size() < iv_size + tag_size) {
        return std::nullopt;
    }

    CipherRun run(EVP_aes_256_gcm(), CipherRun::Direction::decipher, *key, bytes.substr(0, iv_size));
    std::string tag = bytes.substr(iv_size, tag_size);
    // The expected tag must be set before process, which checks it when it finishes.
    return run.exchange_tag(EVP_CTRL_AEAD_SET_TAG, tag) ? run.process(bytes.substr(iv_size + tag_size)) : std::nullopt;
}

void SecretBox::delete_key() const {
    std::error_code ignored;
    std::filesystem::remove(key_file_, ignored);
}

std::optional<std::string> SecretBox::read_key() const {
    std::optional<std::string> key = read_file(key_file_);
    // A key of another length counts as no key, so the next seal replaces it.
    return key && key->size() == key_size ? key : std::nullopt;
}

std::optional<std::string> SecretBox::make_key() const {
    std::optional<std::string> key = random_bytes(key_size);
    // The key is handed out only once it is on disk. Otherwise seal could return a text that no
    // later run can open.
    return key && !replace_file(key_file_, *key, FileAccess::owner_only) ? key : std::nullopt;
}

} // namespace zuv
