#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Truth values and arrays in a store that holds only numbers and texts. Every failure is logged and gives an empty
/// result.
///
/// Packed texts are Base64 of the byte 3 and each text's length in UTF-16 units, then "|", then the texts. Packed
/// integers are Base64 of the byte 1 and four little-endian bytes for each.
namespace zuv::PrefsArrayPacker {

/// Always true: the preferences cannot refuse a value.
bool SetBool(std::string_view name, bool value);
bool GetBool(std::string_view name, bool defaultValue);

/// Fails if a text is longer than 255 units.
std::string set_string_array(std::span<const std::string> stringArray);
std::vector<std::string> get_string_array(std::string_view this_string);

// The same in a preference. One that is absent is an empty array.
bool SetStringArray(std::string_view key, std::span<const std::string> stringArray);
std::vector<std::string> GetStringArray(std::string_view key);
std::vector<int> GetIntArray(std::string_view key);

} // namespace zuv::PrefsArrayPacker
