/*
 * Answers, for a menu type and a page index, how many pages a wheel has, what a page is called,
 * what it holds and which colour its wedge has. Shop and options take their pages from the lists
 * in `MENUS`; for the other types the list comes back empty, and the functions then turn to fixed
 * counts, `paddle_texts` or a builder of their own. Building a page also writes the shared
 * `MENUS::current_menu_sub`, which has to be settled before the contents are filled in.
 */
#include "menu/menu_pages.h"

#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/locked_worlds.h"
#include "menu/paddle_texts.h"
#include "menu/page_maps.h"
#include "menu/pages/page_builder.h"
#include "menu/play_pages.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"

#include <vector>

namespace zuv::menu_pages {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

/// The pages of the shop and the options, in wheel order, with their titles.
struct Listed {
    Page page;
    // Points at the string in `Text_Data` rather than holding a copy; `title_of` returns an
    // address in every case, so it is not null.
    const std::string* title;
};

const std::string* title_of(Page page) {
    switch (page) {
    case Page::SHOP_BITS:
        return &Text_Data::MENU_shop_title_[0];
    case Page::SHOP_EXCHANGE:
        return &Text_Data::MENU_shop_title_[1];
    case Page::SHOP_GOD_OF_OLYMPUS:
        return &Text_Data::SHOP_god_of_olympus;
    case Page::SHOP_STEAM:
        return &Text_Data::MENU_shop_title_[6];
    case Page::OPTIONS_SETTINGS:
        return &Text_Data::MENU_setup_title_[0];
    case Page::OPTIONS_SOCIAL:
        return &Text_Data::MENU_setup_title_[1];
    case Page::OPTIONS_CREDITS:
        return &Text_Data::MENU_setup_title_[2];
    case Page::OPTIONS_MY_ACCOUNT:
        return &Text_Data::MENU_setup_title_[4];
    // A page added to the shop or options list without a case above shows this title.
    default:
        return &Text_Data::MENU_setup_title_[5];
    }
}

std::vector<Listed> listed_pages(MenuType type) {
    std::span<const Page> pages;
    if (type == MenuType::shop) {
        pages = MENUS::shop_pages();
    } else if (type == MenuType::options) {
        pages = MENUS::options_pages();
    }
    std::vector<Listed> listed;
    for (const Page page : pages) {
        listed.push_back({page, title_of(page)});
    }
    return listed;
}

/// The counts of the wheels whose pages are not listed here.
int unlisted_count(MenuType type) {
    switch (type) {
    case MenuType::play:
    case MenuType::competitions:
        return 10;
    case MenuType::explore:
        return 15;
    case MenuType::achievements:
        return 5;
    case MenuType::create:
        return 1;
    default:
        return 0;
    }
}

} // namespace

int page_count(MenuType type) {
    const auto listed = listed_pages(type);
    // An empty list means "not listed here": play gives 10, while a shop list of four pages gives
    // 4.
    return listed.empty() ? unlisted_count(type) : static_cast<int>(listed.size());
}

std::string page_title(MenuType type, int page) {
    const auto index = static_cast<std::size_t>(page);
    const auto listed = listed_pages(type);
    if (listed.empty()) {
        return paddle_texts::texts_of(type, page).title;
    }
    // A negative page wraps to a huge index in the cast, so it ends in the empty title like one
    // past the end.
    return index < listed.size() ? *listed[index].title : std::string{};
}

void build_page(Node& page, MenuType type, int index, bool neighbour) {
    // Cleared first because play, achievements and create pages set nothing here, and would
    // otherwise keep the value of the page built before. Neighbours overwrite it too.
    MENUS::current_menu_sub = Page::EMPTY;
    if (type == MenuType::play) {
        play_pages::build_world_page(page, index);
        return;
    }
    const auto listed = listed_pages(type);
    const auto at = static_cast<std::size_t>(index);
    // For an unlisted type the size is 0, so the test fails for every index and the branches below
    // decide.
    if (at < listed.size()) {
        MENUS::current_menu_sub = listed[at].page;
    } else if (type == MenuType::explore) {
        MENUS::get_sub_menu_explore(index);
    } else if (type == MenuType::competitions) {
        MENUS::get_sub_menu_focus(index);
    }
    // Over the page the menu's name; the page's own stands under it. The editor's level name and play button stand
    // there on the create wheel.
    const auto wedge = static_cast<std::size_t>(type) - 2;
    // `wedge` is the enum value less 2, so value 3 reads subtitle 1. A value below 2 would wrap,
    // and `at` would throw for a page that is not a neighbour.
    if (type != MenuType::create) {
        add_text(add_rect(page, {0, 0}).anchored({0.5F, 1}, {0, -page_builder::page_title_below_top}).node(),
                 neighbour ? page_title(type, index) : Text_Data::MENU_main_subtitle_.at(wedge), styles::title)
            .sized(560, 70);
    }
    // A community category that is not bought shows its padlock and price in place of its list.
    if (type == MenuType::explore && !locked_worlds::owned(type, index)) {
        locked_worlds::build_locked_panel(page, type, index);
        return;
    }
    Node& content = add_rect(page, {0, 0}).at(0, page_builder::page_centre_y).named("page contents").node();
    page_builder::fill_page(content, type, MENUS::current_menu_sub, index);
}

Colour menu_colour(MenuType type) {
    switch (type) {
    case MenuType::play:
        return Colours::UI_play;
    case MenuType::explore:
        return Colours::UI_explore;
    case MenuType::shop:
        return Colours::UI_store;
    case MenuType::options:
        return Colours::UI_settings;
    case MenuType::achievements:
        return Colours::UI_achievements;
    case MenuType::competitions:
        return Colours::UI_olympus;
    case MenuType::create:
        return Colours::UI_create;
    // Types without a case share the daily colour.
    default:
        return Colours::UI_daily;
    }
}

} // namespace zuv::menu_pages
