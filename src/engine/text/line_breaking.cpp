/*
 * Breaks shaped text greedily: fill_line takes characters until one no longer fits, then falls
 * back to the last allowed break. break_lines starts each line where the one before ended, so no
 * character is lost or repeated.
 */
#include "engine/text/line_breaking.h"

#include <optional>

namespace zuv {
namespace {

Line fill_line(const ShapedText& text, std::size_t first, float width, float spacing) {
    Line line{.first_character = first, .end_character = first};
    std::optional<Line> at_last_break;
    float pen = 0;
    while (line.end_character < text.characters.size()) {
        const ShapedText::Character& character = text.characters[line.end_character];
        if (!character.blank) {
            const float right = pen + character.advance;
            // The first inked character is taken even if it is too wide. Without that, a narrow
            // width would give empty lines for ever.
            if (right > width && line.width > 0) {
                line.splits_word = true;
                return at_last_break.value_or(line);
            }
            // Blanks move the pen but not the width, so those at the end may hang over the edge.
            line.width = right;
        }
        pen += character.step(spacing);
        ++line.end_character;
        if (character.break_after == ShapedText::Break::forced) {
            break;
        }
        // A break after leading blanks is not kept, as it would leave a line with no ink.
        if (character.break_after == ShapedText::Break::allowed && line.width > 0) {
            at_last_break = line;
        }
    }
    return line;
}

} // namespace

std::vector<Line> break_lines(const ShapedText& text, float width, float spacing) {
    const std::size_t end = text.characters.size();
    std::vector<Line> lines;
    for (std::size_t first = 0; first < end; first = lines.back().end_character) {
        lines.push_back(fill_line(text, first, width, spacing));
    }
    // Empty text gets one empty line, and a final forced break opens another. The empty test must
    // come first, since `back` needs a character.
    if (lines.empty() || text.characters.back().break_after == ShapedText::Break::forced) {
        lines.push_back({.first_character = end, .end_character = end});
    }
    return lines;
}

} // namespace zuv
