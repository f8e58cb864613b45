/*
 * Prices the locked paddles of the play and community wheels, draws their padlock panel and turns
 * a press on it into a purchase offer. The panel's button keeps the menu type and paddle but not
 * the price, so a press works out ownership, waiting and price afresh. The offer goes out through
 * the offer_purchase hook; nothing here takes bits or marks a world as bought. A separate check
 * has the themed paddles rebuilt once the core worlds are open.
 */
#include "menu/locked_worlds.h"

#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/main_menu.h"
#include "menu/menu_drag.h"
#include "menu/page_maps.h"
#include "menu/play_pages.h"
#include "menu/pulsing_object.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/unlocks.h"
#include "ui/layout/styles.h"
#include "ui/popups/purchase_door.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>

namespace zuv::locked_worlds {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

/// The categories of the community wheel that are sold, and the entry of their price.
struct Category {
    Page page;
    std::size_t price;
};

// Pages may share a price entry: EXPLORE_TOP_MED, EXPLORE_TOP_HARD and EXPLORE_TOP_HARDER all read
// entry 2. The highest index is 4, so the cost list must hold at least five entries. A page left
// out of this table costs 0 and counts as owned.
constexpr std::array categories{
    Category{Page::EXPLORE_TRENDING, 0},     Category{Page::EXPLORE_TOP_AUTO, 1},
    Category{Page::EXPLORE_TOP_EASY, 1},     Category{Page::EXPLORE_TOP_MED, 2},
    Category{Page::EXPLORE_TOP_HARD, 2},     Category{Page::EXPLORE_TOP_HARDER, 2},
    Category{Page::EXPLORE_TOP_CREATORS, 3}, Category{Page::EXPLORE_TOP_EXTREME, 4},
};

// Goes from paddle to page to table row; null means that the page is not sold, and both the price
// and the ownership test rely on that.
const Category* category_of(int paddle) {
    const Page page = MENUS::get_sub_menu_explore(paddle);
    for (const Category& category : categories) {
        if (category.page == page) {
            return &category;
        }
    }
    return nullptr;
}

Colour padlock_colour(MenuType type, int paddle) {
    if (type == MenuType::play) {
        // These colours are indexed by save slot, not by paddle, so the paddle is mapped first.
        return Colours::PLAY_menu_colour_.at(static_cast<std::size_t>(play_pages::save_slot(paddle)));
    }
    return Colours::UI_explore;
}

} // namespace

int unlock_price(MenuType type, int paddle) {
    // A play paddle outside 0 to world_pages - 1 skips the lookup and ends at the 0 below.
    if (type == MenuType::play && paddle >= 0 && paddle < play_pages::world_pages) {
        return play_pages::cost_of_world(paddle);
    }
    if (type == MenuType::explore) {
        if (const Category* category = category_of(paddle)) {
            return RemoteVariables::UNLOCK_WORLD_ONLINE_COSTS.at(category->price);
        }
    }
    return 0;
}

bool owned(MenuType type, int paddle) {
    if (type == MenuType::play) {
        return play_pages::world_open(play_pages::save_slot(paddle));
    }
    if (type == MenuType::explore) {
        // An unsold page is owned without a look at the save data; for a sold one only the value 1
        // counts as bought.
        return !category_of(paddle) ||
               SaveDataManager::check_if_online_world_unlocked(MENUS::get_sub_menu_explore(paddle)) == 1;
    }
    return true;
}

bool waits_for_core_worlds(MenuType type, int paddle) {
    return type == MenuType::play && !play_pages::offered(paddle);
}

void build_locked_panel(Node& page, MenuType type, int paddle) {
    const int price = unlock_price(type, paddle);
    const bool waits = waits_for_core_worlds(type, paddle);
    Node& middle = add_rect(page, {0, 0}).node();
    Image& ring = add_image(middle, shapes::ring(0.08F), padlock_colour(type, paddle).with_alpha(waits ? 0.35F : 1))
                      .decorative()
                      .sized(260, 260)
                      .at(0, 90);
    Image& padlock = add_image(middle, icon("lock"), Colours::light_01).sized(120, 120).at(0, 90);
    // The handler tests this reference when pressed and passes a zero position if the node is
    // gone.
    Ref<Node> pressed = &padlock.node();
    make_button(padlock, "unlock").does([type, paddle, pressed] {
        press_padlock(type, paddle, pressed ? POP_UP_generic::screen_position(*pressed) : Vec2{});
    });
    if (!waits) {
        // A padlock that the player can afford breathes until it is bought.
        ring.node().add<pulsing_object>().setup_padlock(price);
    }
    if (waits) {
        // The themed worlds wait for the seven core worlds, which the text names by their numbers over the price.
        add_text(middle, "1 - 7", styles::details).sized(200, 50).at(0, -85);
    }
    // The price moves down from -120 to -150 to clear the line of numbers at -85.
    Node& price_line = add_rect(middle, {240, 76}).at(0, waits ? -150 : -120).node();
    add_amount(price_line, Currency::bits, fmt::format("{}", price));
}

Press press_padlock(MenuType type, int paddle, Vec2 on_screen) {
    if (Menu_drag_to_rotate::swiping || !Create_Main_Menu::play_button_active) {
        return Press::ignored;
    }
    // Ownership is tested before any offer, so a world bought since the panel was built gets its
    // page refreshed and never reaches the purchase hook.
    if (owned(type, paddle)) {
        if (auto* menu = Main_menu::find()) {
            menu->refresh_this_paddle(0, false);
        }
        return Press::shown_owned;
    }
    using POP_UP_generic::PurchaseType;
    // Waiting is tested before the menu type: a waiting themed world is also on the play wheel and
    // would otherwise be offered as an ordinary world.
    const bool waits = waits_for_core_worlds(type, paddle);
    // A world is offered by its paddle, a category by its page.
    const PurchaseType purchase = waits                    ? PurchaseType::themed_world_notice
                                  : type == MenuType::play ? PurchaseType::world
                                                           : PurchaseType::category;
    const Page page = type == MenuType::explore ? MENUS::get_sub_menu_explore(paddle) : Page::EMPTY;
    if (POP_UP_generic::offer_purchase) {
        POP_UP_generic::offer_purchase(
            {static_cast<int>(purchase), paddle, unlock_price(type, paddle), on_screen, page});
    } else {
        nothing_connected("offer the locked world or category in the purchase pop-up");
    }
    return waits ? Press::told_to_wait : Press::offered;
}

} // namespace zuv::locked_worlds

namespace zuv::themed_world_unlock_process {

void themes_unlock_now_check() {
    const auto& unlocked = SaveDataManager::worlds_unlocked_int;
    // One nonzero entry among these three is enough to end the check; while all are zero, each
    // call with the core worlds open repeats the steps below.
    const bool themed_closed = unlocked[6] == 0 && unlocked[7] == 0 && unlocked[8] == 0;
    if (!play_pages::core_worlds_open() || !themed_closed) {
        return;
    }
    // The flag is set whether or not a menu exists; only the rebuild needs one.
    Create_Main_Menu::core_play_worlds_open = true;
    spdlog::info("unlock themed worlds here");
    if (auto* menu = Main_menu::find()) {
        menu->destroy_theme_worlds();
    }
}

} // namespace zuv::themed_world_unlock_process
