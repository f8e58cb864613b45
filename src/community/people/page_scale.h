#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

#include <optional>

/// The people pages are laid out in units about three hundred across, like the tiles of the level lists, and drawn
/// larger on the canvas.
namespace zuv::Create_Buttons {

inline constexpr float page_scale = 1.6F;
/// The lists and tables of these pages, in page units.
inline constexpr float list_width = 300;
inline constexpr float list_height = 430;
inline constexpr int scroller_constant_explore = 50;
inline constexpr int scroller_buttons_size_multiplier_explore_for_2 = 125;

/// Where a creator grid stands, 0 at its top and 1 at its bottom, as the grid keeps it across rebuilds; nothing for
/// an entry outside such a grid.
std::optional<float> creators_list_position(const Node& entry);

} // namespace zuv::Create_Buttons
