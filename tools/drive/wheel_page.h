#pragma once

#include "core/status/open_menu.h"

#include <span>
#include <string_view>

/// The page of a wheel that a command names by a word, and the turn of the wheel that shows it.
namespace zuv::drive {

struct Named_Page {
    std::string_view word;
    MENUS::CURRENT_SUB page;
};

/// The page that `word` names among `pages`; any other word throws, saying which `kind` of page it is not.
MENUS::CURRENT_SUB named_page(std::span<const Named_Page> pages, std::string_view word, std::string_view kind);
/// Leaves the wheel of `menu` on the paddle that shows `page`, for when it is next built.
void turn_wheel_to(Create_Main_Menu::MenuType menu, MENUS::CURRENT_SUB page);

} // namespace zuv::drive
