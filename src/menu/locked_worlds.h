#pragma once

#include "core/status/open_menu.h"
#include "engine/math/vectors.h"
#include "engine/scene/node.h"

/// The locked paddles: a world of the play wheel that is not bought yet, or a community category. Its panel shows the
/// price in bits and a padlock; a press offers the purchase.
namespace zuv::locked_worlds {

/// The price in bits of what the paddle locks: a world's by paddle, a category's by page. 0 for what is never sold.
int unlock_price(Create_Main_Menu::MenuType type, int paddle);
/// Whether the player owns what the paddle shows: the first world always, the rest once bought.
bool owned(Create_Main_Menu::MenuType type, int paddle);
/// The themed worlds are offered only once the seven core worlds are open.
bool waits_for_core_worlds(Create_Main_Menu::MenuType type, int paddle);

/// The padlock, the price, and for a themed world that waits the numbers of the core worlds it waits for.
void build_locked_panel(Node& page, Create_Main_Menu::MenuType type, int paddle);

/// What a press on a padlock did.
enum class Press { ignored, shown_owned, told_to_wait, offered };
/// Tested at the press, not at the building: a page that has gone stale since shows what is owned instead, and
/// nothing is ever charged for it.
Press press_padlock(Create_Main_Menu::MenuType type, int paddle, Vec2 on_screen = {});

} // namespace zuv::locked_worlds

namespace zuv::themed_world_unlock_process {

/// Once the last core world is open, and before any themed world is, the themed worlds are offered: their paddles
/// are built again with their prices. However the last core world came to be open.
void themes_unlock_now_check();

} // namespace zuv::themed_world_unlock_process
