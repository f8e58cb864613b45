/*
 * Converts between bytes and Base64, and between UTF-8 and UTF-16, for the save files and packed
 * preferences. Base64 goes through OpenSSL's block functions, with the padding checked and removed
 * here. The Unicode functions work one code point at a time, splitting codes from 0x10000 on into
 * two surrogates and joining them again.
 */
#include "state/files/encodings.h"

#include "engine/text/utf8.h"

#include <openssl/evp.h>

#include <algorithm>

namespace zuv {

namespace {

constexpr char32_t first_high_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t surrogates_per_half = 0x400;
constexpr char32_t first_paired_code = 0x10000;
constexpr char32_t first_wide_code = 0x80;

bool is_surrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + surrogates_per_half;
}

void append_utf8(std::string& text, char32_t code) {
    if (code < first_wide_code) {
        text += static_cast<char>(code);
        return;
    }
    const int followers = code < 0x800 ? 1 : code < first_paired_code ? 2 : 3;
    // The shift leaves the length mark in the low byte: C0, E0 or F0 for one, two or three
    // followers. For 0x20AC there are two, and the bytes are E2 82 AC.
    text += static_cast<char>((0xFF80U >> followers) | (code >> (6 * followers)));
    for (int follower = followers - 1; follower >= 0; --follower) {
        text += static_cast<char>(0x80 | ((code >> (6 * follower)) & 0x3F));
    }
}

} // namespace

std::string to_base64(std::string_view bytes) {
    // Four letters for every three bytes begun, and one more place for the zero that OpenSSL
    // writes at the end. Four bytes need 9 places and keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(raw_output(text), raw(bytes), raw_size(bytes)));
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter == '\n' || letter == '\r'; });

    // OpenSSL reads padding as zeros, wherever it stands, and leaves those in its result.
    const std::size_t first_padding = std::min(digits.find('='), digits.size());
    // Counts everything from the first "=" on, so in "Q=Q=" the second Q is found behind the
    // padding and the text is refused.
    const std::size_t padding = digits.size() - first_padding;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', first_padding) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(raw_output(bytes), raw(digits), raw_size(digits)) != raw_size(bytes)) {
        return std::nullopt;
    }
    // "QQ==" decodes to three bytes, of which the two that stand for padding go, leaving "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::u16string to_utf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t byte = 0; byte < utf8.size();) {
        // Moves `byte` past what it has read, which is why the loop has no step of its own.
        const char32_t code = read_code_point(utf8, byte);
        if (code < first_paired_code) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(first_high_surrogate + (code - first_paired_code) / surrogates_per_half);
            // 0x10000 is a multiple of 0x400, so the remainder is right without subtracting it.
            // 0x1F600 becomes D83D DE00.
            units += static_cast<char16_t>(first_low_surrogate + code % surrogates_per_half);
        }
    }
    return units;
}

std::string to_utf8(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        char32_t code = utf16[index];
        const bool high = is_surrogate(code, first_high_surrogate);
        if (high && index + 1 < utf16.size() && is_surrogate(utf16[index + 1], first_low_surrogate)) {
            const char32_t low = utf16[++index];
            code =
                first_paired_code + (code - first_high_surrogate) * surrogates_per_half + (low - first_low_surrogate);
        } else if (high || is_surrogate(code, first_low_surrogate)) {
            // Half a pair without its partner. Only this unit is used up; the next one is read on
            // its own in the following round.
            code = replacement_mark;
        }
        append_utf8(text, code);
    }
    return text;
}

} // namespace zuv
