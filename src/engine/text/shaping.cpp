#include "engine/text/shaping.h"

#include "engine/text/characters.h"
#include "engine/text/font.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>

namespace zuv {
namespace {

constexpr std::size_t longest_text = 16 * 1024;
/// The remembered texts are forgotten together when they pass this many bytes.
constexpr std::size_t most_remembered_bytes = 64 * 1024;

constexpr hb_feature_t feature(hb_tag_t tag, bool on) {
    return {tag, on ? 1U : 0U, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Digits of one width keep a running counter still. Ligatures would turn "->" into an arrow and defy spacing.
constexpr hb_feature_t features[] = {
    feature(HB_TAG('t', 'n', 'u', 'm'), true),
    feature(HB_TAG('l', 'i', 'g', 'a'), false),
};

struct Shaper {
    std::string language = "en";
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
    /// By the text with its weight appended.
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> remembered;
    std::size_t remembered_bytes = 0;

    Shaper() { init_linebreak(); }

    void forget() {
        remembered.clear();
        remembered_bytes = 0;
    }
};

Shaper& shaper() {
    static Shaper instance;
    return instance;
}

/// Whose forms the Han characters take. Players' texts come in any language, so what a text gives away counts first.
const char* east_asian_language(std::span<const SourceCharacter> characters) {
    if (std::ranges::any_of(characters, is_kana, &SourceCharacter::base)) {
        return "ja";
    }
    const std::string& language = shaper().language;
    return language.starts_with("zh") || language == "ja" || language == "ko" ? language.c_str() : "zh-Hans";
}

/// How far a typeface is raised to bring its middle to that of the capitals.
float rise(Typeface typeface) {
    constexpr float east_asian_middle = 0.38F;
    constexpr float emoji_middle = 0.34F;
    return typeface == Typeface::latin
               ? 0
               : ShapedText::middle - (typeface == Typeface::emoji ? emoji_middle : east_asian_middle);
}

/// Leaves the glyphs of the run in the buffer, each with the index of its character in the run.
hb_buffer_t* shape_run(std::span<const SourceCharacter> run, const Font& font, const char* language) {
    hb_buffer_t* const buffer = shaper().buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < run.size(); ++index) {
        for (const char32_t code : run[index].codes) {
            hb_buffer_add(buffer, code, index);
        }
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language, -1));
    hb_buffer_guess_segment_properties(buffer);
    // Punctuation has no script of its own, and takes regional forms only under one.
    if (run.front().typeface == Typeface::east_asian && hb_buffer_get_script(buffer) != HB_SCRIPT_HANGUL) {
        hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
    }
    hb_shape(font.shaper(), buffer, features, std::size(features));
    return buffer;
}

/// Appends characters that share a typeface.
void append_run(ShapedText& text, std::span<const SourceCharacter> run, Weight weight, const char* language) {
    const Typeface typeface = run.front().typeface;
    Font& font = font_for(typeface, weight);
    hb_buffer_t* const buffer = shape_run(run, font, language);
    unsigned count = 0;
    const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);

    unsigned next = 0;
    for (unsigned index = 0; index < run.size(); ++index) {
        const SourceCharacter& source = run[index];
        float advance = 0;
        for (; next < count && glyphs[next].cluster <= index; ++next) {
            const Vec2 shift = Vec2(positions[next].x_offset, positions[next].y_offset) * font.ems_per_unit();
            if (const Glyph& glyph = font.glyph(glyphs[next].codepoint); glyph.picture.texture) {
                text.glyphs.push_back({&glyph, shift + Vec2(advance, rise(typeface))});
            }
            advance += static_cast<float>(positions[next].x_advance) * font.ems_per_unit();
        }
        text.characters.push_back({.byte = source.byte,
                                   .end_glyph = static_cast<std::uint32_t>(text.glyphs.size()),
                                   .advance = advance,
                                   .blank = source.codes.empty() || is_space(source.codes.front())});
    }
}

/// The code point whose rules of line breaking the character follows.
utf32_t breaks_like(const SourceCharacter& character) {
    if (character.typeface == Typeface::emoji) {
        return U'一';
    }
    // No Japanese line starts with a small kana or a long-vowel mark, but the library's tables allow it.
    constexpr std::u32string_view never_first = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    if (never_first.find(character.base) != never_first.npos) {
        return U'々';
    }
    // Korean is broken between words, as Latin is.
    return character.codes.empty() || is_hangul(character.base) ? U'a' : character.codes.front();
}

void mark_breaks(ShapedText& text, std::span<const SourceCharacter> characters) {
    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), breaks_like);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), shaper().language.c_str(), breaks.data());
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (characters[index].base == U'\n') {
            text.characters[index].break_after = ShapedText::Break::forced;
        } else if (breaks[index] == LINEBREAK_ALLOWBREAK) {
            text.characters[index].break_after = ShapedText::Break::allowed;
        }
    }
}

ShapedText shape(std::string_view source, Weight weight) {
    const std::vector<SourceCharacter> characters = read_characters(source);
    const char* const han_language = east_asian_language(characters);
    ShapedText text;
    text.characters.reserve(characters.size());
    text.glyphs.reserve(characters.size());
    for (auto start = characters.begin(); start != characters.end();) {
        const Typeface typeface = start->typeface;
        const auto end = std::find_if(start, characters.end(), [&](auto& next) { return next.typeface != typeface; });
        append_run(text, {start, end}, weight,
                   typeface == Typeface::east_asian ? han_language : shaper().language.c_str());
        start = end;
    }
    if (!characters.empty()) {
        mark_breaks(text, characters);
    }
    return text;
}

} // namespace

void set_text_language(std::string_view language) {
    shaper().language = language;
    shaper().forget();
}

bool has_glyphs(std::string_view text) {
    return std::ranges::none_of(read_characters(text), &SourceCharacter::missing);
}

std::shared_ptr<const ShapedText> shape_text(std::string_view text, Weight weight) {
    text = text.substr(0, longest_text);
    std::string key = std::string(text) + static_cast<char>(weight);
    Shaper& state = shaper();
    if (const auto known = state.remembered.find(key); known != state.remembered.end()) {
        return known->second;
    }
    if (state.remembered_bytes > most_remembered_bytes) {
        state.forget();
    }
    state.remembered_bytes += key.size();
    return state.remembered[std::move(key)] = std::make_shared<const ShapedText>(shape(text, weight));
}

} // namespace zuv
