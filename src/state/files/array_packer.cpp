/*
 * Packs arrays of texts into single strings and reads them back, either directly or through a
 * preference, and reads packed integers from preferences. The first byte of the decoded header
 * names the element type and is checked before any element is read. A failed read returns an empty
 * vector, so by the result alone a caller cannot tell a damaged entry from an empty array.
 */
#include "state/files/array_packer.h"

#include "engine/storage/preferences.h"
#include "state/files/encodings.h"

#include <spdlog/spdlog.h>

#include <cstdint>

namespace zuv::PrefsArrayPacker {

namespace {

enum class ArrayType : char { Int32 = 1, String = 3 };

// Each length takes one byte of the header, and 255 is the most that a byte holds.
constexpr std::size_t longest_text = 255;
constexpr std::size_t int_size = 4;

bool is_of_type(std::string_view header, ArrayType type) {
    return header.starts_with(static_cast<char>(type));
}

template <typename T>
std::vector<T> corrupt(std::string_view name) {
    spdlog::error("Corrupt preference file for {}", name);
    return {};
}

/// `name` is for the log.
std::string pack(std::span<const std::string> texts, std::string_view name) {
    // The type byte is there even for no texts, which pack to "Aw==|", so an empty result can only
    // mean failure. The texts "ab" and "c" give the header bytes 3, 2, 1 and the result
    // "AwIB|abc".
    std::string header(1, static_cast<char>(ArrayType::String));
    std::string joined;
    for (const std::string& text : texts) {
        const std::u16string units = to_utf16(text);
        if (units.size() > longest_text) {
            spdlog::error("Strings cannot be longer than 255 characters when setting {}", name);
            return {};
        }
        header += static_cast<char>(units.size());
        // By way of the units, so that the length is true of a text with broken bytes too.
        joined += to_utf8(units);
    }
    return to_base64(header) + '|' + joined;
}

std::vector<std::string> unpack(std::string_view packed, std::string_view name) {
    // Base64 has no bar among its letters, so the first one ends the header, even when the texts
    // contain bars themselves.
    const std::size_t bar = packed.find('|');
    const std::string header = bar == std::string_view::npos ? "" : from_base64(packed.substr(0, bar)).value_or("");
    if (header.empty()) {
        return corrupt<std::string>(name);
    }
    if (!is_of_type(header, ArrayType::String)) {
        spdlog::error("{} is not a string array", name);
        return {};
    }

    const std::u16string joined = to_utf16(packed.substr(bar + 1));
    std::u16string_view rest = joined;
    std::vector<std::string> texts;
    // Read as unsigned, since lengths from 128 to 255 would be negative in a signed char. Each
    // length cuts its text off the front of `rest`; one that asks for more than is left marks the
    // entry as corrupt.
    for (const unsigned char length : header.substr(1)) {
        if (length > rest.size()) {
            return corrupt<std::string>(name);
        }
        texts.push_back(to_utf8(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return texts;
}

} // namespace

bool SetBool(std::string_view name, bool value) {
    preferences().set_int(name, value ? 1 : 0);
    return true;
}

bool GetBool(std::string_view name, bool defaultValue) {
    // Any stored number other than 1 reads as false.
    return preferences().get_int(name, defaultValue ? 1 : 0) == 1;
}

std::string set_string_array(std::span<const std::string> stringArray) {
    return pack(stringArray, "");
}

std::vector<std::string> get_string_array(std::string_view this_string) {
    return this_string.empty() ? std::vector<std::string>() : unpack(this_string, this_string);
}

bool SetStringArray(std::string_view key, std::span<const std::string> stringArray) {
    std::string packed = pack(stringArray, key);
    // After a failure nothing is stored, and the preference keeps its earlier value.
    if (packed.empty()) {
        return false;
    }
    preferences().set_text(key, std::move(packed));
    return true;
}

std::vector<std::string> GetStringArray(std::string_view key) {
    return preferences().has(key) ? unpack(preferences().get_text(key), key) : std::vector<std::string>();
}

std::vector<int> GetIntArray(std::string_view key) {
    if (!preferences().has(key)) {
        return {};
    }
    const std::string bytes = from_base64(preferences().get_text(key)).value_or("");
    // One type byte and four for each integer: sizes 1, 5 and 9 pass. Text that is not Base64 has
    // become empty by now, and its size of 0 fails here as well.
    if (bytes.size() % int_size != 1) {
        return corrupt<int>(key);
    }
    if (!is_of_type(bytes, ArrayType::Int32)) {
        spdlog::error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> values;
    for (std::size_t start = 1; start < bytes.size(); start += int_size) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < int_size; ++byte) {
            // The lowest byte comes first, so 1, 2, 0, 0 gives 1 + 2 * 256 = 513. The sum is
            // unsigned until the cast, which brings negative values back.
            value |= std::uint32_t{raw(bytes)[start + byte]} << (8 * byte);
        }
        values.push_back(static_cast<int>(value));
    }
    return values;
}

} // namespace zuv::PrefsArrayPacker
