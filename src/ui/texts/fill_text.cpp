/*
 * Replaces numbered placeholders in one pass from left to right; a value goes straight to the
 * result, so braces inside it are not read again.
 */
#include "ui/texts/fill_text.h"

#include <optional>

namespace zuv {
namespace {

constexpr std::size_t placeholder_length = 3;

std::optional<std::size_t> leading_placeholder(std::string_view text) {
    if (text.size() < placeholder_length || text[0] != '{' || text[1] < '0' || text[1] > '9' || text[2] != '}') {
        return std::nullopt;
    }
    return static_cast<std::size_t>(text[1] - '0');
}

} // namespace

std::string fill_placeholders(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    while (!text.empty()) {
        const auto index = leading_placeholder(text);
        // With two values, "{0} {3}" has nothing for index 3, so that '{' is copied alone and "3}"
        // follows as plain characters.
        if (index && *index < values.size()) {
            filled += values[*index];
            text.remove_prefix(placeholder_length);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace zuv
