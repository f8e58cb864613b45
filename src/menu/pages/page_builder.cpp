/*
 * Fills one page of a menu wheel with its content, chosen by menu type and then by sub-page.
 * fill_page first refreshes the currency counters that the menu concerns, then hands the empty
 * node to the builder of that page. A type or sub-page without a case in the shop and options
 * switches leaves the node as it came.
 */
#include "menu/pages/page_builder.h"

#include "community/entries/explore_list_page.h"
#include "community/people/people_pages.h"
#include "community/search/search_page.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/title_cards.h"
#include "engine/widgets/rect.h"
#include "menu/pages/account_page.h"
#include "menu/pages/achievement_tiles.h"
#include "menu/pages/exchange_cards.h"
#include "menu/pages/options_pages.h"
#include "menu/pages/shop_cards.h"
#include "ui/widgets/currency_badges.h"

#include <utility>

namespace zuv::page_builder {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

void fill_shop_page(Node& content, Page sub) {
    switch (sub) {
    case Page::SHOP_BITS:
        create_bits_card(content);
        break;
    case Page::SHOP_EXCHANGE:
        // The cards' centres are 295 apart and each is 340 * 0.8 = 272 high, which leaves 23
        // between them. Both are made here in one go because making either resets both selections.
        for (const auto& [currency, y] : {std::pair{Currency::deltas, 160.0F}, std::pair{Currency::likes, -135.0F}}) {
            Node& card = exchange_object(content, currency);
            card.set_position(0, y);
            card.set_scale(0.8F);
        }
        break;
    case Page::SHOP_GOD_OF_OLYMPUS:
        BUTTONS::create_god_of_olympus_button(content);
        break;
    case Page::SHOP_STEAM:
        BUTTONS::create_STEAM_button(content);
        break;
    default:
        break;
    }
}

void fill_options_page(Node& content, Page sub) {
    switch (sub) {
    case Page::OPTIONS_SETTINGS:
        make_version_line(content);
        // The counts 9, 6 and 1 are the sizes of the slot tables behind these pages. A slot added
        // to a table stays unseen until its count here grows; a count too large adds nothing,
        // since an index without a slot is not shown.
        make_options_buttons(content, sub, 9);
        break;
    case Page::OPTIONS_SOCIAL:
        make_options_buttons(content, sub, 6);
        break;
    case Page::OPTIONS_RESET_GAME:
        make_options_buttons(content, sub, 1);
        break;
    case Page::OPTIONS_MY_ACCOUNT:
        make_my_account_info(content);
        break;
    case Page::OPTIONS_CREDITS:
        make_credits(content);
        break;
    default:
        break;
    }
}

} // namespace

// The index matters to the achievements alone, where it is the tier; other menus go by sub.
void fill_page(Node& content, MenuType type, Page sub, int index) {
    // The counters of the currencies that these wheels deal in show the balance as the page opens.
    if (type == MenuType::shop || type == MenuType::competitions) {
        // The counter may not exist at this moment, and then there is nothing to refresh.
        if (auto* deltas = ZUVS_UI::find()) {
            deltas->refresh_new_DELTAS();
        }
    }
    if (type == MenuType::shop) {
        if (auto* likes = Likes_UI::find()) {
            likes->refresh_new_likes();
        }
    }
    switch (type) {
    case MenuType::shop:
        fill_shop_page(content, sub);
        break;
    case MenuType::options:
        fill_options_page(content, sub);
        break;
    case MenuType::achievements:
        make_achievement_tiles(content, index);
        break;
    case MenuType::explore:
        if (sub == Page::EXPLORE_SEARCH) {
            // Tried in order: fill_explore_list answers whether it took the page, and what it
            // declines goes to the people pages. Search is settled before either is asked.
            Create_Buttons::build_search_page(content);
        } else if (!BUTTONS::fill_explore_list(content, sub)) {
            Create_Buttons::fill_people_page(content, sub);
        }
        break;
    case MenuType::competitions:
        Create_Buttons::fill_competition_page(content, sub);
        break;
    default:
        break;
    }
}

} // namespace zuv::page_builder
