/*
 * Takes a command's arguments off the front of one unread view, so the order of the calls is the
 * order of the arguments. Numbers are parsed from whole words, and whatever is missing, malformed
 * or left over is thrown as a message.
 */
#include "drive/request.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace zuv::drive {
namespace {

constexpr std::string_view blanks = " \t";

template <typename Number>
Number read_number(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The end check turns down "12x", where parsing stops early. The finite check is for floats,
    // since from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("'{}' is not a usable number", word));
    }
    return value;
}

} // namespace

std::string Request::word() {
    unread_.remove_prefix(std::min(unread_.find_first_not_of(blanks), unread_.size()));
    const std::string_view word = unread_.substr(0, unread_.find_first_of(blanks));
    if (word.empty()) {
        throw std::runtime_error("a word is missing");
    }
    // Only one blank goes with the word, so rest() keeps the others: after "a" is taken from "a
    // b", " b" is left.
    unread_.remove_prefix(std::min(word.size() + 1, unread_.size()));
    return std::string(word);
}

std::string Request::rest() {
    return std::string(std::exchange(unread_, {}));
}

int Request::count() {
    const int value = read_number<int>(word());
    if (value < 0) {
        throw std::runtime_error("a count cannot be negative");
    }
    return value;
}

float Request::number() {
    return read_number<float>(word());
}

Vec2 Request::place() {
    const float x = number();
    // Y is flipped: 100 on a screen 720 high becomes 620.
    return {x, static_cast<float>(platform().screen_size().y) - number()};
}

Key Request::key() {
    const std::string name = rest();
    const std::optional<Key> key = key_named(name);
    if (!key) {
        throw std::runtime_error(fmt::format("there is no key named '{}'", name));
    }
    return *key;
}

void Request::end() const {
    if (unread_.find_first_not_of(blanks) != std::string_view::npos) {
        throw std::runtime_error(fmt::format("'{}' is too much", unread_));
    }
}

} // namespace zuv::drive
