/*
 * Keeps a text together with its last layout, and rebuilds that on demand in `layout`, which both
 * measuring and painting go through.
 */
#include "engine/widgets/text.h"

namespace zuv {
namespace {

constexpr Vec2 default_size{440, 100};

} // namespace

Text::Text(std::string text, const TextStyle& first_style) : style(first_style), text_(std::move(text)) {
    colour = style.colour;
}

void Text::set_text(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layout_.reset();
    }
}

Text& Text::coloured(Colour tint) {
    colour = tint;
    return *this;
}

Text& Text::font_size(float em) {
    style.size = em;
    return *this;
}

Text& Text::aligned(Align align) {
    style.align = align;
    return *this;
}

const TextLayout& Text::layout() {
    const Box box = rect().box();
    // `style` is public and the rectangle can change elsewhere, so both are compared with the
    // values last laid out; a new text has already emptied the layout.
    if (!layout_ || box != layout_box_ || style != layout_style_) {
        layout_.emplace(text_, style, box);
        layout_box_ = box;
        layout_style_ = style;
    }
    return *layout_;
}

Text& add_text(Node& parent, std::string text, const TextStyle& style) {
    return add_rect(parent, default_size).node().add<Text>(std::move(text), style);
}

} // namespace zuv
