/*
 * Checks names and makes them comparable: checked_name walks the UTF-8 sequences and gives the
 * text back unchanged, while name_key makes the form used for finding equal names.
 */
#include "server/accounts/names.h"

namespace zuv::server {

namespace {

constexpr int longest_name = 12;
constexpr std::string_view refused = ":<>*|/\\\"";

/// The length of the UTF-8 sequence that starts with `lead`, or 0 when it cannot start one.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // Below 0xC2 lie the continuation bytes, and C0 and C1, which could only spell ASCII in two
    // bytes; they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

std::optional<std::string> checked_name(std::string_view text) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequence_length(lead);
        // The sequence has to end within the text, or the loop below would read past it.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        if (length == 1 && (lead < 0x20 || lead == 0x7F || refused.find(static_cast<char>(lead)) != refused.npos)) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        i += static_cast<std::size_t>(length);
        ++characters;
    }
    // Characters are counted, not bytes, so a name can take up to 12 * 4 = 48 bytes.
    if (characters == 0 || characters > longest_name) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string name_key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // The bytes of longer UTF-8 sequences are all 0x80 or above, so they stay as they are.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::string shown_name(std::string name) {
    return name.empty() ? "?" : name;
}

} // namespace zuv::server
