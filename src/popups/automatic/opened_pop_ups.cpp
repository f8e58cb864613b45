/*
 * Wraps the pop-up calls for the rules; a rule can return the result of an offer directly, and
 * true then ends its chain.
 */
#include "popups/automatic/opened_pop_ups.h"

#include "core/status/open_menu.h"
#include "engine/platform/platform.h"
#include "engine/unconnected.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/confirm_purchase_popup.h"

#include <fmt/format.h>

namespace zuv::AUTO_POPUP_MANAGER {

void notify(std::string_view title, std::string_view details, int type, int number) {
    POP_UP_generic::notifications(title, details, type, number);
}

bool offer_purchase(int purchase_type, int index, int cost) {
    const IVec2 screen = platform().screen_size();
    // Passes the middle of the screen; casting before the division keeps the half of an odd size,
    // so 1081 gives 540.5.
    POP_UP_generic::create_confirm_purchase_popup(purchase_type, index, 0, cost, 0, static_cast<float>(screen.x) / 2,
                                                  static_cast<float>(screen.y) / 2, MENUS::current_menu_sub);
    return true;
}

bool offer_desktop_edition() {
    POP_UP_generic::pro_steam_goo_pop_up(2);
    return true;
}

} // namespace zuv::AUTO_POPUP_MANAGER
