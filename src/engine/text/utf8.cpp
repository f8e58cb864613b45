/*
 * Decodes UTF-8 one code point at a time and groups the code points into characters as a reader
 * sees them. `next_character` holds the grouping rules, and counting, stepping back and cutting
 * all go through it, so they agree on where characters start. Each read moves on by at least one
 * byte, even over broken input, which is what ends the loops.
 */
#include "engine/text/utf8.h"

#include <hb.h>

namespace zuv {
namespace {

constexpr char32_t zero_width_joiner = U'\u200D';
/// Room for the longest emoji sequence. Without a limit, one character could hold any amount of text.
constexpr int most_code_points_in_character = 12;

hb_unicode_general_category_t category(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

bool is_flag_half(char32_t code) {
    return code >= U'\U0001F1E6' && code <= U'\U0001F1FF';
}

bool is_symbol(char32_t code) {
    constexpr char32_t first_pictograph = U'\U0001F000';
    constexpr char32_t last_pictograph = U'\U0001FAFF';
    // The category lets in symbols outside the pictograph range, such as the heart U+2764, which
    // also occur in joined emoji.
    return (code >= first_pictograph && code <= last_pictograph) ||
           category(code) == HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL;
}

} // namespace

char32_t read_code_point(std::string_view text, std::size_t& byte) {
    // Plain `char` may be signed, which would make every byte from 0x80 up negative and pass the
    // ASCII test.
    const auto lead = static_cast<unsigned char>(text[byte++]);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // On failure `byte` has moved past the lead alone, so the next read starts at the byte right
    // after it.
    if (lead < 0xC0 || lead >= 0xF8 || text.size() - byte < followers) {
        return replacement_mark;
    }
    // Keeps the lead's payload: five, four or three bits for one, two or three followers. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> followers);
    for (const char follower : text.substr(byte, followers)) {
        if ((follower & 0xC0) != 0x80) {
            return replacement_mark;
        }
        code = code << 6 | (follower & 0x3F);
    }
    // Refuses code points written longer than needed: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr char32_t least_by_followers[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least_by_followers[followers] || surrogate || code > 0x10FFFF) {
        return replacement_mark;
    }
    byte += followers;
    return code;
}

bool is_control(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F) || code == U'\u2028' || code == U'\u2029';
}

bool is_attached(char32_t code) {
    constexpr char32_t first_mark = U'\u0300';
    if (code < first_mark) {
        return false;
    }
    // Skin tones, tags, these Hangul letters and the joiner are not marks by category, so they are
    // named one by one.
    const bool skin_tone = code >= U'\U0001F3FB' && code <= U'\U0001F3FF';
    const bool flag_tag = code >= U'\U000E0020' && code <= U'\U000E007F';
    const bool hangul_vowel_or_final = code >= U'\u1160' && code <= U'\u11FF';
    const auto kind = category(code);
    return skin_tone || flag_tag || hangul_vowel_or_final || code == zero_width_joiner ||
           kind == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || kind == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           kind == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

int count_characters(std::string_view text) {
    int count = 0;
    for (std::size_t byte = 0; byte < text.size(); byte = next_character(text, byte)) {
        ++count;
    }
    return count;
}

std::size_t next_character(std::string_view text, std::size_t byte) {
    if (byte >= text.size()) {
        return text.size();
    }
    char32_t last = read_code_point(text, byte);
    // A control stands alone, so an accent after a line end starts a character of its own.
    if (is_control(last)) {
        return byte;
    }
    for (int count = 1; count < most_code_points_in_character && byte < text.size(); ++count) {
        std::size_t after = byte;
        const char32_t code = read_code_point(text, after);
        // Only the second code point can complete a flag, so four halves in a row make two flags.
        const bool completes_flag = count == 1 && is_flag_half(last) && is_flag_half(code);
        // The joiner attaches to what precedes it, and then lets one symbol follow. A joiner
        // before a letter does not pull the letter in.
        if (!is_attached(code) && !completes_flag && !(last == zero_width_joiner && is_symbol(code))) {
            break;
        }
        last = code;
        byte = after;
    }
    return byte;
}

std::size_t previous_character(std::string_view text, std::size_t byte) {
    // A row of flags can only be paired from its start.
    std::size_t previous = 0;
    // Takes time in proportion to the text before `byte`. Four flag halves fill 16 bytes, and from
    // 16 the walk visits 0 and 8 and returns 8.
    for (std::size_t start = 0; start < byte && start < text.size(); start = next_character(text, start)) {
        previous = start;
    }
    return previous;
}

std::string_view first_characters(std::string_view text, int count) {
    std::size_t end = 0;
    // A count of nought or less gives an empty view, and one beyond the end gives the whole text.
    for (; count > 0 && end < text.size(); --count) {
        end = next_character(text, end);
    }
    return text.substr(0, end);
}

std::string sanitise(std::string_view text) {
    std::string clean;
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t start = byte;
        const char32_t code = read_code_point(text, byte);
        // A properly encoded U+FFFD is left out too, since it reads the same as a broken byte.
        if (code != replacement_mark && !is_control(code)) {
            clean += text.substr(start, byte - start);
        }
    }
    return clean;
}

} // namespace zuv
