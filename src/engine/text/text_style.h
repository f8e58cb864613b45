#pragma once

#include "engine/math/colour.h"

namespace zuv {

enum class Weight { light, regular, medium, bold };
enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

/// How a text is set. Lengths are in the units of its canvas.
struct TextStyle {
    /// The em.
    float size = 30;
    Colour colour;
    Weight weight = Weight::medium;
    Align align = Align::centre;
    VerticalAlign vertical_align = VerticalAlign::middle;
    /// Added between characters and between lines, in hundredths of an em.
    float character_spacing = 0;
    float line_spacing = 0;
    bool wrap = true;
    /// If above 0, a text that does not fit its box is set smaller, down to this em.
    float shrink_to = 0;
    bool strikethrough = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace zuv
