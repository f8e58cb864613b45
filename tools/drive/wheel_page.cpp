/*
 * Looks up a page by its word in a table that the caller supplies, and sets a menu's stored paddle
 * index to where a page stands.
 */
#include "drive/wheel_page.h"

#include "menu/menu_pages.h"
#include "menu/page_maps.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zuv::drive {

MENUS::CURRENT_SUB named_page(std::span<const Named_Page> pages, std::string_view word, std::string_view kind) {
    const auto shown = std::ranges::find(pages, word, &Named_Page::word);
    if (shown == pages.end()) {
        throw std::runtime_error(fmt::format("there is no {} '{}'", kind, word));
    }
    return shown->page;
}

void turn_wheel_to(Create_Main_Menu::MenuType menu, MENUS::CURRENT_SUB page) {
    // The search does not stop at a match, so the last paddle that shows the page wins; without a
    // match the index stays as it was.
    for (int paddle = 0; paddle < menu_pages::page_count(menu); ++paddle) {
        if (MENUS::page_of(menu, paddle) == page) {
            Rotate_main_menus::sub_menu_index.at(static_cast<std::size_t>(menu)) = paddle;
        }
    }
}

} // namespace zuv::drive
