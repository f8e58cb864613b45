/*
 * Cuts a text into characters and settles for each what is shaped and in which typeface.
 * read_characters finds the boundaries, read_character decides on each slice alone, and
 * match_punctuation then goes over the whole list, because the look of some marks depends on their
 * neighbours. `base` keeps the code point from the text even where `codes` holds a substitute or
 * nothing.
 */
#include "engine/text/characters.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"

#include <hb.h>

#include <algorithm>
#include <optional>

namespace zuv {
namespace {

/// A letter and three accents; a taller stack would reach into other lines.
constexpr std::size_t most_codes_in_letter = 4;

hb_script_t script(char32_t code) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), code);
}

hb_unicode_general_category_t category(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

// The text selector U+FE0E overrules everything else in the character. Otherwise U+2764, a heart,
// asks for emoji only when U+FE0F follows it, while U+1F600 does so by itself.
bool asks_for_emoji(std::u32string_view codes) {
    constexpr char32_t first_pictograph = U'\U0001F000';
    constexpr char32_t as_text = U'\uFE0E';
    constexpr char32_t as_emoji = U'\uFE0F';
    constexpr char32_t keycap = U'\u20E3';
    return codes.find(as_text) == codes.npos && std::ranges::any_of(codes, [](char32_t code) {
               return code >= first_pictograph || code == as_emoji || code == keycap;
           });
}

std::optional<Typeface> choose_typeface(std::u32string_view codes) {
    const char32_t base = codes.front();
    // The range test in asks_for_emoji also takes in rare Chinese characters from U+20000 up.
    // Unless the emoji font has the base, they go on to the search below.
    if (asks_for_emoji(codes) && font_for(Typeface::emoji).has(base)) {
        return Typeface::emoji;
    }
    // The shaper makes spaces of any width itself, and hides the formatting characters.
    if (is_space(base) || category(base) == HB_UNICODE_GENERAL_CATEGORY_FORMAT) {
        return Typeface::latin;
    }
    // The order is the preference: a plain digit comes from the Latin font even if the emoji font
    // has it too.
    for (const Typeface typeface : {Typeface::latin, Typeface::east_asian, Typeface::emoji}) {
        if (font_for(typeface).has(base)) {
            return typeface;
        }
    }
    return std::nullopt;
}

SourceCharacter read_character(std::string_view bytes) {
    std::u32string codes;
    for (std::size_t byte = 0; byte < bytes.size();) {
        codes += read_code_point(bytes, byte);
    }
    // There must be at least one code point, so the slice passed in may not be empty.
    const char32_t base = codes.front();
    if (base == U'\t') {
        return {.base = base, .codes = U" "};
    }
    // A mark with no letter to sit on is shaped as nothing, like a control character, but keeps
    // its entry in the list.
    if (is_control(base) || (is_attached(base) && !asks_for_emoji(codes))) {
        return {.base = base};
    }
    const std::optional<Typeface> typeface = choose_typeface(codes);
    if (!typeface) {
        return {.base = base, .codes = U"□", .typeface = Typeface::east_asian, .missing = true};
    }
    // Emoji sequences are left whole: a family of four is 7 code points, and cutting it would
    // change the picture. A letter with six accents is also 7, and is cut to 4.
    if (typeface != Typeface::emoji) {
        codes.resize(std::min(codes.size(), most_codes_in_letter));
    }
    return {.base = base, .codes = std::move(codes), .typeface = *typeface};
}

/// Chinese and Japanese share some marks with Latin, but set them wider and higher.
void match_punctuation(std::vector<SourceCharacter>& characters) {
    constexpr std::u32string_view shared_marks = U"—“”…";
    const auto is_chinese_or_japanese = [](char32_t code) { return script(code) == HB_SCRIPT_HAN || is_kana(code); };
    // One Han or kana character anywhere switches the shared marks of the whole text. Hangul does
    // not count, so purely Korean text keeps the Latin ones.
    if (std::ranges::none_of(characters, is_chinese_or_japanese, &SourceCharacter::base)) {
        return;
    }
    for (SourceCharacter& character : characters) {
        if (shared_marks.find(character.base) != shared_marks.npos) {
            character.typeface = Typeface::east_asian;
        }
    }
}

} // namespace

std::vector<SourceCharacter> read_characters(std::string_view text) {
    std::vector<SourceCharacter> characters;
    // A character takes at least one byte, so this is enough room for all of them.
    characters.reserve(text.size());
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t end = next_character(text, byte);
        characters.push_back(read_character(text.substr(byte, end - byte)));
        // read_character sees only its slice, so the offset is filled in here. In "né!", with é as
        // one code point of two bytes, the offsets are 0, 1 and 3.
        characters.back().byte = static_cast<std::uint32_t>(byte);
        byte = end;
    }
    match_punctuation(characters);
    return characters;
}

bool is_space(char32_t code) {
    // Tabs and line feeds are control characters in Unicode, so they are not spaces here; the
    // no-break space and the wide U+3000 are.
    return category(code) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

bool is_kana(char32_t code) {
    // The long-vowel mark U+30FC belongs to the common script, so it does not count as kana.
    return script(code) == HB_SCRIPT_HIRAGANA || script(code) == HB_SCRIPT_KATAKANA;
}

bool is_hangul(char32_t code) {
    return script(code) == HB_SCRIPT_HANGUL;
}

} // namespace zuv
