#pragma once

#include <optional>
#include <string>

namespace zuv {

/// A key by what it is labelled. The values are SDL's key codes; letters, digits and signs are `key_for('r')`.
enum class Key : int {
    backspace = '\b',
    tab = '\t',
    enter = '\r',
    escape = 27,
    space = ' ',
    forward_delete = 127,
    home = 0x4000004A,
    end = 0x4000004D,
    right = 0x4000004F,
    left,
    down,
    up,
    keypad_enter = 0x40000058,
    left_control = 0x400000E0,
    left_shift,
    left_alt,
    right_control = 0x400000E4,
    right_shift,
    right_alt,
};

/// The key of a lower-case letter, a digit or a sign.
constexpr Key key_for(char label) {
    return static_cast<Key>(label);
}

/// The key that SDL calls so, such as "Escape" or "Left Shift".
std::optional<Key> key_named(const std::string& name);

} // namespace zuv
