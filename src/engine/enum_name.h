#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace zuv {

/// The compiler spells the value out in this function's signature: "... [with auto value = zuv::Kind::PAUSE; ...]"
/// from GCC, "... [value = zuv::Kind::PAUSE]" from clang. Clang 14 has no std::source_location over libstdc++ 12.
template <auto value>
std::string_view spelling_of() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.rfind(':') + 1);
}

/// The name of an enumerator whose value is from 0 to 63.
template <typename Enum>
std::string_view enum_name(Enum value) {
    return []<int... numbers>(std::integer_sequence<int, numbers...>) {
        return std::array{spelling_of<static_cast<Enum>(numbers)>()...};
    }
    (std::make_integer_sequence<int, 64>()).at(static_cast<int>(value));
}

} // namespace zuv
