/*
 * Makes random secrets and hashes through OpenSSL. hash_password writes its costs, salt and hash
 * into one text; password_matches takes them out again and repeats the scrypt run to compare. A
 * failure of the random generator or of scrypt throws.
 */
#include "server/accounts/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zuv::server {

namespace {

constexpr std::uint64_t scrypt_n = 16384;
constexpr std::uint64_t scrypt_r = 8;
constexpr std::uint64_t scrypt_p = 1;
constexpr int salt_bytes = 16;
constexpr int hash_bytes = 32;
// scrypt needs about 128 * N * r bytes, here 128 * 16384 * 8 = 16 MiB, so the limit leaves room
// for higher costs.
constexpr std::uint64_t scrypt_memory = 64ULL * 1024 * 1024;

std::string hex(const unsigned char* data, std::size_t size) {
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += fmt::format("{:02x}", data[i]);
    }
    return text;
}

std::string base64(const std::vector<unsigned char>& data) {
    // Three bytes become four characters, rounded up: a 16-byte salt gives 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<unsigned char> from_base64(std::string_view text) {
    std::vector<unsigned char> data(3 * text.size() / 4 + 3);
    const int written = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return {};
    }
    // The decoder counts the padding as zero bytes.
    std::size_t size = static_cast<std::size_t>(written);
    // For a 16-byte salt, 24 characters decode to 18 bytes, and the two = at the end bring that
    // back to 16.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) {
        --size;
    }
    data.resize(size);
    return data;
}

std::vector<unsigned char> scrypt(std::string_view password, const std::vector<unsigned char>& salt, std::uint64_t n,
                                  std::uint64_t r, std::uint64_t p) {
    std::vector<unsigned char> key(hash_bytes);
    if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, scrypt_memory, key.data(),
                       key.size()) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return key;
}

} // namespace

std::string random_hex(int bytes) {
    std::vector<unsigned char> data(static_cast<std::size_t>(bytes));
    if (RAND_bytes(data.data(), bytes) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return hex(data.data(), data.size());
}

std::string sha256_hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return hex(digest, sizeof digest);
}

std::string hash_password(std::string_view password) {
    std::vector<unsigned char> salt(salt_bytes);
    if (RAND_bytes(salt.data(), salt_bytes) != 1) {
        throw std::runtime_error("no random bytes");
    }
    // The salt is new each time, so equal passwords give different texts. Base64 has no $ in its
    // alphabet, which lets password_matches split there.
    return fmt::format("scrypt${}${}${}${}${}", scrypt_n, scrypt_r, scrypt_p, base64(salt),
                       base64(scrypt(password, salt, scrypt_n, scrypt_r, scrypt_p)));
}

bool password_matches(std::string_view password, std::string_view stored) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = stored.find('$', start);
        // For the last part end is npos, and substr then stops at the end of the text.
        parts.push_back(stored.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() != 6 || parts[0] != "scrypt") {
        return false;
    }
    std::uint64_t cost[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto part = parts[static_cast<std::size_t>(i) + 1];
        if (std::from_chars(part.data(), part.data() + part.size(), cost[i]).ec != std::errc()) {
            return false;
        }
    }
    const auto salt = from_base64(parts[4]);
    const auto expected = from_base64(parts[5]);
    // from_base64 gives nothing for text it cannot decode, which the first two tests catch. The
    // size test also keeps the comparison below within both buffers.
    if (salt.empty() || expected.size() != hash_bytes || cost[0] > (1U << 20) || cost[1] > 32 || cost[2] > 16) {
        return false;
    }
    // The costs come from the stored text, so hashes made before a change of scrypt_n, scrypt_r or
    // scrypt_p can still be checked. A change of hash_bytes would make the size test above refuse
    // them.
    const auto actual = scrypt(password, salt, cost[0], cost[1], cost[2]);
    return CRYPTO_memcmp(actual.data(), expected.data(), hash_bytes) == 0;
}

} // namespace zuv::server
