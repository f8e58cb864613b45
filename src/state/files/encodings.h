#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuv {

std::string to_base64(std::string_view bytes);
/// Nothing unless the text is padded Base64. Line ends are skipped.
std::optional<std::string> from_base64(std::string_view text);

/// Whatever is broken in a text becomes a replacement mark, in either direction.
std::u16string to_utf16(std::string_view utf8);
std::string to_utf8(std::u16string_view utf16);

/// Bytes as OpenSSL takes them.
inline const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* raw_output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int raw_size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace zuv
