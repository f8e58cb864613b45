#pragma once

#include "engine/math/vectors.h"
#include "engine/render/painter.h"
#include "engine/text/text_style.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zuv {

struct Glyph;
struct ShapedText;

/// A text shaped, broken into lines and placed in a box, ready to be drawn any number of times.
/// The text is UTF-8 and is taken literally; broken bytes and characters that no font has show as boxes.
class TextLayout {
public:
    TextLayout() = default;
    /// The style's colour plays no part here. What does not fit runs over the box.
    TextLayout(std::string_view text, const TextStyle& style, const Box& box);

    /// Emoji keep their colours and take only the alpha.
    void draw(Painter& painter, Colour colour) const;

    /// Around the lines as they were set.
    Box bounds() const;
    /// The em after any shrinking.
    float size() const;
    int line_count() const;
    /// Where a caret stands before the character at that byte, or at the end: a box of the line's height and no width.
    Box caret(std::size_t byte) const;

private:
    struct PlacedLine {
        std::size_t first_character = 0;
        Box box;
    };
    /// The glyphs that share a texture.
    struct Batch {
        std::shared_ptr<Texture> texture;
        bool coloured = false;
        std::vector<Quad> quads;
    };

    void place_glyphs(std::size_t first_character, std::size_t end_character, Vec2 pen);
    Batch& batch_for(const Glyph& glyph);

    std::shared_ptr<const ShapedText> text_;
    float size_ = 0;
    /// Between characters, in ems.
    float spacing_ = 0;
    bool strikethrough_ = false;
    std::vector<PlacedLine> lines_;
    std::vector<Batch> batches_;
};

} // namespace zuv
