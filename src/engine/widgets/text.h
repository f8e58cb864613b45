#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

#include <optional>
#include <string>

namespace zuv {

/// A text set in its rectangle. It is laid out again only when the text, the style or the rectangle has changed.
class Text final : public Graphic, public Placeable<Text> {
public:
    Text(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);

    /// Free to change. Its colour was only the first value of `colour`.
    TextStyle style;

    Text& coloured(Colour tint);
    Text& font_size(float em);
    Text& aligned(Align align);

    const TextLayout& layout();
    /// Of the longest line as it is set.
    float width() { return layout().bounds().size().x; }

    void paint(Painter& painter, Colour tint) override { layout().draw(painter, tint); }

private:
    std::string text_;
    std::optional<TextLayout> layout_;
    TextStyle layout_style_;
    Box layout_box_;
};

Text& add_text(Node& parent, std::string text, const TextStyle& style = {});

} // namespace zuv
