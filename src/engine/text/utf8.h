#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Walking through UTF-8. A "character" is what a reader takes for one: a letter with its accents, a flag, or a whole
/// emoji sequence. Any bytes are safe; each one that is not UTF-8 counts as a replacement mark.

namespace zuv {

constexpr char32_t replacement_mark = U'\uFFFD';

/// Reads the code point at `byte`, which must lie inside the text, and moves `byte` past it.
char32_t read_code_point(std::string_view text, std::size_t& byte);
/// Tabs, line ends and the like, which have no shape.
bool is_control(char32_t code);
/// Accents, joiners and the like, which belong to the character before them.
bool is_attached(char32_t code);

int count_characters(std::string_view text);
/// Where the character after the one at `byte` starts; the text's size at the end.
std::size_t next_character(std::string_view text, std::size_t byte);
/// Where the last character that starts before `byte` starts; 0 at the beginning.
std::size_t previous_character(std::string_view text, std::size_t byte);
std::string_view first_characters(std::string_view text, int count);

/// Valid UTF-8 on one line, as typed or pasted text should be: broken bytes and control characters are left out.
std::string sanitise(std::string_view text);

} // namespace zuv
