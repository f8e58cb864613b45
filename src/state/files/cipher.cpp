/*
 * Enciphers the text of the save files and deciphers it again with a key and IV kept in one buffer
 * for the whole program. derive_key fills that buffer and has to finish before the first Encrypt
 * or Decrypt, which only read it. Decrypt undoes the steps of Encrypt in reverse order and gives
 * nothing as soon as one of them fails.
 */
#include "state/files/cipher.h"

#include "state/files/cipher_run.h"
#include "state/files/encodings.h"

#include <algorithm>
#include <stdexcept>

namespace zuv::EncryptionHelper {

namespace {

constexpr int derivation_rounds = 1000;
constexpr std::size_t key_size = 32;
constexpr std::size_t iv_size = 16;

// The key takes the first 32 bytes and the IV the 16 after them. The size must be fixed
// beforehand, since derive_key writes in place and asks for as many bytes as the buffer holds.
std::string key_and_iv(key_size + iv_size, '\0');

// Each call has a cipher context of its own, so concurrent calls share nothing but the derived
// bytes.
std::optional<std::string> run(CipherRun::Direction direction, std::string_view input) {
    const std::string_view derived = key_and_iv;
    return CipherRun(EVP_aes_256_cbc(), direction, derived.substr(0, key_size), derived.substr(key_size))
        .process(input);
}

std::string to_little_endian(std::u16string_view units) {
    std::string bytes(2 * units.size(), '\0');
    for (std::size_t index = 0; index < units.size(); ++index) {
        // The cast keeps the low byte, so the unit 0x20AC becomes AC 20.
        bytes[2 * index] = static_cast<char>(units[index]);
        bytes[2 * index + 1] = static_cast<char>(units[index] >> 8);
    }
    return bytes;
}

std::u16string from_little_endian(std::string_view bytes) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t index = 0; index < units.size(); ++index) {
        // `raw` makes the bytes unsigned; a negative char would spill ones into the other half of
        // the unit.
        units[index] = static_cast<char16_t>(raw(bytes)[2 * index] | raw(bytes)[2 * index + 1] << 8);
    }
    return units;
}

} // namespace

void derive_key(std::string_view password, std::span<const std::uint8_t> salt) {
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), raw_size(password), salt.data(), static_cast<int>(salt.size()),
                               derivation_rounds, raw_size(key_and_iv), raw_output(key_and_iv)) != 1) {
        throw std::runtime_error("the key of the save files cannot be derived");
    }
}

std::string Encrypt(std::string_view clearText) {
    return to_base64(run(CipherRun::Direction::encipher, to_little_endian(to_utf16(clearText))).value_or(""));
}

std::optional<std::string> Decrypt(std::string_view cipherText) {
    std::string base64(cipherText);
    std::ranges::replace(base64, ' ', '+');
    const std::optional<std::string> bytes = from_base64(base64);
    const std::optional<std::string> clear = bytes ? run(CipherRun::Direction::decipher, *bytes) : std::nullopt;
    // Every unit takes two bytes, so an odd count cannot be UTF-16.
    if (!clear || clear->size() % 2 != 0) {
        return std::nullopt;
    }
    return to_utf8(from_little_endian(*clear));
}

} // namespace zuv::EncryptionHelper
