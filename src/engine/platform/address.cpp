/*
 * Builds mailto addresses by encoding the subject and body byte by byte; the recipient goes in as
 * given.
 */
#include "engine/platform/address.h"

#include <fmt/format.h>

namespace zuv {
namespace {

bool is_unreserved(char byte) {
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    const bool digit = byte >= '0' && byte <= '9';
    return letter || digit || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

std::string percent_encoded(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (is_unreserved(byte)) {
            encoded += byte;
        } else {
            // The cast makes each byte a number from 0 to 255: a space becomes %20, and an "é" in
            // UTF-8, two bytes, becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string mail_address(std::string_view to, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", to, percent_encoded(subject), percent_encoded(body));
}

} // namespace zuv
