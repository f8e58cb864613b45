/*
 * Converts between comma-separated text and integers, where one bad piece rejects the whole text,
 * and finds the used part of a tap list.
 */
#include "core/level/level_array.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zuv {
namespace {

std::optional<int> read_value(std::string_view piece) {
    constexpr std::string_view white_space = " \t\n\v\f\r";
    const auto first = piece.find_first_not_of(white_space);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    piece = piece.substr(first, piece.find_last_not_of(white_space) + 1 - first);
    // `std::from_chars` takes no plus sign, so "+5" loses it here; "+-5" keeps it and is rejected.
    if (piece.starts_with('+') && !piece.starts_with("+-")) {
        piece.remove_prefix(1);
    }
    int value = 0;
    const char* const end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // Overflow sets the error, and leftovers as in "12x" stop the parse early.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::span<const int> taps_of(const TapList& list) {
    // A full list has no 0, so all 200 entries are returned; the span views the caller's list.
    return {list.begin(), std::ranges::find(list, 0)};
}

std::optional<std::vector<int>> read_level_text(std::string_view text) {
    std::vector<int> values;
    while (true) {
        const auto comma = text.find(',');
        // Empty text or a trailing comma leaves an empty piece, which fails.
        const std::optional<int> value = read_value(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(comma + 1);
    }
}

std::string write_level_text(std::span<const int> values) {
    return fmt::format("{}", fmt::join(values, ","));
}

} // namespace zuv
