#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/node.h"

namespace zuv::BUTTONS {

/// How many entries page `sub` shows: 0 for a page that lists no levels.
int entries_per_page(MENUS::CURRENT_SUB sub);

/// Fills a list page of the explore wheel with its entries, in a grid about `content`, once the lists are loaded.
/// Answers false for a page that lists no levels.
bool fill_explore_list(Node& content, MENUS::CURRENT_SUB sub);

} // namespace zuv::BUTTONS
