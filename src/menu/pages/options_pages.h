#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"

namespace zuv {

/// The settings, social or reset page: a grid of options buttons, three to a row.
void make_options_buttons(Node& page, MENUS::CURRENT_SUB sub, int count);
/// Who made the game and with what.
void make_credits(Node& page);

} // namespace zuv
