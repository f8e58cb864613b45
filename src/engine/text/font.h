#pragma once

#include "engine/render/picture.h"
#include "engine/text/outline.h"

#include <memory>
#include <string>
#include <unordered_map>

struct hb_font_t;

namespace zuv {

struct Glyph {
    /// Without a texture for a glyph with no ink.
    Picture picture;
    /// Where the picture goes, in ems from the pen on the baseline.
    Box box;
    bool coloured = false;
};

/// One font file, mapped into memory, and the pictures of those of its glyphs that have been used.
class Font {
public:
    /// `texels_per_em` is the resolution of its distance fields.
    Font(const std::string& path, int index, int texels_per_em);

    bool has(char32_t code) const;
    /// Made on first use, and kept as long as the font.
    const Glyph& glyph(unsigned id);
    /// The glyph's whole em square, whatever part of it is inked.
    Picture em_square(unsigned id) const;

    hb_font_t* shaper() const { return font_.get(); }
    /// Turns the shaper's lengths into ems.
    float ems_per_unit() const { return ems_per_unit_; }

private:
    Outline outline(unsigned id) const;
    Glyph outline_glyph(unsigned id) const;
    Glyph coloured_glyph(unsigned id) const;

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font_;
    float ems_per_unit_;
    int texels_per_em_;
    std::unordered_map<unsigned, Glyph> glyphs_;
};

} // namespace zuv
