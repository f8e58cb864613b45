/*
 * Shapes a text once in ems, then turns it into textured quads that can be drawn again and again.
 * The constructor fixes the em first, since lines break differently at each size, then breaks the
 * text at that em and walks the lines downwards with y up, filling one batch per texture. Drawing
 * only replays those batches, while bounds and carets are read from the stored line boxes. Lengths
 * stay in ems until they are multiplied by the chosen size at placement.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/line_breaking.h"
#include "engine/text/shaping.h"

#include <algorithm>
#include <limits>

namespace zuv {
namespace {

// All in ems.
constexpr float line_height = 1.25F;
constexpr float strike_thickness = 0.07F;
constexpr float spacing_unit = 0.01F;
/// Rounding must not wrap a text in a box that was made to its measure.
constexpr float slack = 0.001F;

float line_pitch(const TextStyle& style) {
    return line_height + style.line_spacing * spacing_unit;
}

/// In ems.
float height_of(std::span<const Line> lines, const TextStyle& style) {
    // Spacing counts only between lines, so three lines at a spacing of 20 take 1.25 + 2 * 1.45 =
    // 4.15 ems.
    return line_height + static_cast<float>(lines.size() - 1) * line_pitch(style);
}

std::vector<Line> lines_at(float size, const ShapedText& text, const TextStyle& style, Vec2 room) {
    // A smaller size leaves more ems per line: 300 units hold 10 ems at size 30 and 20 at size 15.
    // The size is tested first so that nought never divides.
    const float width = style.wrap && size > 0 ? room.x / size + slack : std::numeric_limits<float>::infinity();
    return break_lines(text, width, style.character_spacing * spacing_unit);
}

bool fits_at(float size, const ShapedText& text, const TextStyle& style, Vec2 room) {
    const std::vector<Line> lines = lines_at(size, text, style, room);
    const Vec2 ems = room / size + slack;
    // Width is checked even without wrapping, where an overlong line is the usual reason to
    // shrink. A split word fails however much room is left.
    return height_of(lines, style) <= ems.y &&
           std::ranges::none_of(lines, [&](const Line& line) { return line.splits_word || line.width > ems.x; });
}

/// The largest size that the style allows at which the text fits with its words whole, or else the smallest.
float fitting_size(const ShapedText& text, const TextStyle& style, Vec2 room) {
    if (style.shrink_to <= 0 || style.shrink_to >= style.size || fits_at(style.size, text, style, room)) {
        return style.size;
    }
    constexpr int halvings = 8;
    float small = style.shrink_to;
    float large = style.size;
    // From here on `large` is a size that failed, and `small` is one that fitted or the untried
    // minimum. Eight rounds narrow 14 to 30 down to a gap of 16 / 256 = 0.0625.
    for (int round = 0; round < halvings; ++round) {
        const float size = (small + large) / 2;
        (fits_at(size, text, style, room) ? small : large) = size;
    }
    return small;
}

/// The share of the spare room that goes to the left of a text, and above it.
Vec2 spare_shares(const TextStyle& style) {
    // Relies on the order of the enumerators: the first gives 0, the second 0.5 and the third 1.
    return Vec2(static_cast<int>(style.align), static_cast<int>(style.vertical_align)) / 2.0F;
}

} // namespace

// Members are initialised in the order the class declares them, and the size is worked out from
// `*text_`, so `text_` must stay declared before `size_`.
TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Box& box)
    : text_(shape_text(text, style.weight)),
      size_(fitting_size(*text_, style, box.size())),
      spacing_(style.character_spacing * spacing_unit),
      strikethrough_(style.strikethrough) {
    const std::vector<Line> lines = lines_at(size_, *text_, style, box.size());
    const Vec2 shares = spare_shares(style);
    // Two lines at size 20 take 50 units, so in a box 100 high the middle alignment starts 25
    // below the top. A text taller than its box has negative spare room and, centred, sticks out
    // equally at both ends.
    float top = box.max.y - shares.y * (box.size().y - height_of(lines, style) * size_);
    for (const Line& line : lines) {
        const float left = box.min.x + shares.x * (box.size().x - line.width * size_);
        const Box line_box{{left, top - line_height * size_}, {left + line.width * size_, top}};
        lines_.push_back({line.first_character, line_box});
        // The baseline lies below the line's centre by the capitals' middle, 7.2 units at size 20,
        // which centres the capitals in the line box.
        place_glyphs(line.first_character, line.end_character,
                     {left, line_box.centre().y - ShapedText::middle * size_});
        top -= line_pitch(style) * size_;
    }
}

void TextLayout::place_glyphs(std::size_t first_character, std::size_t end_character, Vec2 pen) {
    // Characters store only where their glyphs end, so a line starts at the end of the character
    // before it.
    std::size_t next = first_character > 0 ? text_->characters[first_character - 1].end_glyph : 0;
    for (std::size_t index = first_character; index < end_character; ++index) {
        const ShapedText::Character& character = text_->characters[index];
        for (; next < character.end_glyph; ++next) {
            const auto& [glyph, offset] = text_->glyphs[next];
            const Box box{pen + (offset + glyph->box.min) * size_, pen + (offset + glyph->box.max) * size_};
            // The batch is used at once because adding another may move the vector's elements.
            batch_for(*glyph).quads.push_back({box, glyph->picture.uv});
        }
        pen.x += character.step(spacing_) * size_;
    }
}

TextLayout::Batch& TextLayout::batch_for(const Glyph& glyph) {
    const auto known = std::ranges::find(batches_, glyph.picture.texture, &Batch::texture);
    if (known != batches_.end()) {
        return *known;
    }
    // The first glyph decides for the whole batch, so coloured and plain glyphs must not share a
    // texture.
    batches_.push_back({.texture = glyph.picture.texture, .coloured = glyph.coloured});
    batches_.back().quads.reserve(text_->glyphs.size());
    return batches_.back();
}

void TextLayout::draw(Painter& painter, Colour colour) const {
    for (const Batch& batch : batches_) {
        painter.draw(batch.texture, batch.quads, batch.coloured ? Colour().with_alpha(colour.a) : colour);
    }
    if (!strikethrough_) {
        return;
    }
    // The strike runs through the line box's centre, where the constructor put the middle of the
    // capitals.
    for (const PlacedLine& line : lines_) {
        painter.draw(Picture(), Box::around(line.box.centre(), {line.box.size().x, strike_thickness * size_}), colour);
    }
}

Box TextLayout::bounds() const {
    Box bounds = lines_.empty() ? Box() : lines_.front().box;
    for (const PlacedLine& line : lines_) {
        bounds = {glm::min(bounds.min, line.box.min), glm::max(bounds.max, line.box.max)};
    }
    return bounds;
}

float TextLayout::size() const {
    return size_;
}

int TextLayout::line_count() const {
    return static_cast<int>(lines_.size());
}

Box TextLayout::caret(std::size_t byte) const {
    if (lines_.empty()) {
        return {};
    }
    const auto& characters = text_->characters;
    // A byte inside a character leads to the next one, and a byte past the last character's start
    // leads to the end. The search needs characters in byte order.
    const std::size_t index =
        std::ranges::lower_bound(characters, byte, std::less(), &ShapedText::Character::byte) - characters.begin();
    // Picks the last line that starts at or before the index. With lines starting at 0 and 6,
    // index 6 stands at the start of the second line, not at the end of the first.
    const PlacedLine& line = *std::prev(std::ranges::upper_bound(lines_, index, {}, &PlacedLine::first_character));
    float x = line.box.min.x;
    // Must add up the same steps as `place_glyphs`, or the caret drifts away from the glyphs.
    for (std::size_t before = line.first_character; before < index; ++before) {
        x += characters[before].step(spacing_) * size_;
    }
    return {{x, line.box.min.y}, {x, line.box.max.y}};
}

} // namespace zuv
