#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/buttons/button_codes.h"

namespace zuv::BUTTONS {

/// A 460 x 76 toggle with a label (its first child) that callers rewrite, centred at `butt_y`, or at 0 when `y_pos`
/// is 0. Only width 1 and content 1 are known; others keep the template's rectangle and show no label.
Toggle& make_dynamic_button_toggle(Node& parent, int type_width, int type_content, float butt_y, int y_pos,
                                   Face face = Face::filled);

/// A list that scrolls up and down, as wide as its parent and `y_height` high, between two rule lines. Its content
/// (its first child, named "container") is an empty grid that the caller fills.
struct ScrollingCanvas {
    /// The number of entries it will hold, and how they are laid out.
    float num_levels_float;
    Vec2 cell_size;
    Vec2 spacing;
    int num_columns;
    /// How tall the container grows per row, and beyond the rows.
    int scroller_buttons_size_multiplier;
    int scroller_constant;
    /// 3 fills from the top and shows the top; 1 fills from the bottom and shows the bottom.
    int start_corner = 3;
    float y_pos = 0;
    float scale_multiplier = 1;
    float y_height = 750;
};
ScrollView& scrolling_canvas(Node& this_parent, const ScrollingCanvas& list);

} // namespace zuv::BUTTONS
