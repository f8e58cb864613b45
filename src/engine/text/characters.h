#pragma once

#include "engine/text/fonts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// One character of a text, made safe to shape, and the typeface that will show it.
struct SourceCharacter {
    std::uint32_t byte = 0;
    /// Its first code point, as it stood in the text.
    char32_t base = 0;
    /// What is shaped: nothing for a control character, and no more accents than can be read.
    std::u32string codes;
    Typeface typeface = Typeface::latin;
    /// No font has it.
    bool missing = false;
};

std::vector<SourceCharacter> read_characters(std::string_view text);

bool is_space(char32_t code);
bool is_kana(char32_t code);
bool is_hangul(char32_t code);

} // namespace zuv
