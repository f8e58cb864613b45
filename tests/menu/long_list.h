#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/buttons/scrolling_canvas.h"

namespace zuv {

/// A list as long as a community page's, three entries a row, for presses that remember where their list stood.
inline ScrollView& long_list(Node& parent) {
    return BUTTONS::scrolling_canvas(parent, {.num_levels_float = 40,
                                              .cell_size = {100, 100},
                                              .spacing = {10, 10},
                                              .num_columns = 3,
                                              .scroller_buttons_size_multiplier = 115,
                                              .scroller_constant = 50});
}

} // namespace zuv
