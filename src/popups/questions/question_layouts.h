#pragma once

#include "effects/colours/colours.h"
#include "engine/text/text_style.h"
#include "engine/widgets/text.h"
#include "popups/questions/questions.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"

#include <string>

/// How each question is laid out: its panel, the place and size of its texts, and the few texts and pictures that
/// only some types show.
namespace zuv::POP_UP_generic::question_layouts {

using UI_layout::fontsize_large_canvas;
using UI_layout::fontsize_medium_canvas;
using UI_layout::fontsize_medium_large_canvas;
using Q = QuestionType;

/// How one text of a question is set: the centre of its box, the box, the size of its type, which shrinks only to
/// fit the box, and its colour.
struct Look {
    float y;
    int size = fontsize_medium_large_canvas;
    Colour colour = Colours::white;
    Vec2 box{440, 150};
    VerticalAlign align = VerticalAlign::top;
};

/// The title line: the title that the caller passes, one of the type's own, or none at all.
struct Title {
    enum class Shown { none, given, own } shown = Shown::none;
    const std::string* own = nullptr;
    Look look{0};
};

/// A question's panel and texts. Without a title the details stand in the middle of the space above the buttons;
/// under a title they hang from their top. Every box ends above the buttons, so a longer language shrinks rather
/// than runs into them.
struct Layout {
    Q type;
    PanelTemplate panel = PanelTemplate::notification;
    /// A taller panel than its template, with the buttons lower.
    bool tall = false;
    Title title;
    Look details{45, fontsize_medium_large_canvas, Colours::white, {440, 210}, VerticalAlign::middle};
};

inline constexpr float tall_panel_height = 700;
inline constexpr float tall_buttons_y = -260;

/// The layout of question `this_type`; none for a type outside the table.
const Layout* layout_of(int this_type);
Text& add_look(Node& panel, std::string text, const Look& look);
/// The texts and pictures of the types that show more than a title and details.
void add_extras(Node& panel, Q type);

} // namespace zuv::POP_UP_generic::question_layouts
