#pragma once

#include "engine/math/vectors.h"
#include "engine/text/text_style.h"

#include <string_view>

namespace zuv {

class Painter;

/// A text shaped, broken into lines and placed in a box, ready to be drawn any number of times.
/// The text is UTF-8 and is taken literally; broken bytes show as replacement marks.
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
};

} // namespace zuv
