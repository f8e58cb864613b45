#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"

#include <string>

namespace zuv {

/// The settings, social or reset page: a grid of options buttons, three to a row.
void make_options_buttons(Node& page, MENUS::CURRENT_SUB sub, int count);
/// The line over the settings that names the build, so that a player can tell it when asking for help.
std::string version_line();
void make_version_line(Node& page);

/// Who made the game and with what.
void make_credits(Node& page);

} // namespace zuv
