#pragma once

#include "engine/math/vectors.h"
#include "engine/text/text_style.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zuv {

struct Glyph;

/// The language that texts are shaped in from now on, such as "fr", "ja", "zh-Hans" or "zh-Hant". It decides the
/// regional forms of Han characters and how quotation marks hold on to words.
void set_text_language(std::string_view language);

/// Whether the fonts can show every character.
bool has_glyphs(std::string_view text);

/// A text as one endless line of glyphs. Lengths are in ems, so it serves every size and box.
struct ShapedText {
    /// The middle of the capitals above the baseline. The other scripts are centred on it too.
    static constexpr float middle = 0.36F;

    enum class Break : std::uint8_t { none, allowed, forced };

    struct Character {
        std::uint32_t byte = 0;
        /// Its glyphs end here and start where those of the character before it end.
        std::uint32_t end_glyph = 0;
        float advance = 0;
        Break break_after = Break::none;
        /// It takes no room at the end of a line.
        bool blank = false;

        /// How far it moves the pen, with that spacing between characters.
        float step(float spacing) const { return advance > 0 ? advance + spacing : 0; }
    };
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        /// From the pen at its character.
        Vec2 offset{0};
    };

    std::vector<Character> characters;
    std::vector<PlacedGlyph> glyphs;
};

/// Recent texts are remembered. A text of many pages is cut short.
std::shared_ptr<const ShapedText> shape_text(std::string_view text, Weight weight);

} // namespace zuv
