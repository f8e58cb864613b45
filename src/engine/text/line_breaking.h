#pragma once

#include "engine/text/shaping.h"

#include <vector>

namespace zuv {

struct Line {
    std::size_t first_character = 0;
    std::size_t end_character = 0;
    /// In ems, without the blanks at its end.
    float width = 0;
    /// It ends inside a word that was too long for any line.
    bool splits_word = false;
};

/// Fills lines of that width, one after the other; there is always at least one. Lengths are in ems.
std::vector<Line> break_lines(const ShapedText& text, float width, float spacing);

} // namespace zuv
