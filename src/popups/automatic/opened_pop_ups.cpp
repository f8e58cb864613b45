#include "popups/automatic/opened_pop_ups.h"

#include "engine/pending.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"

#include <fmt/format.h>

namespace zuv::AUTO_POPUP_MANAGER {

void notify(std::string_view title, std::string_view details, int type, int number) {
    POP_UP_generic::notifications(title, details, type, number);
}

bool offer_purchase(int purchase_type, int index, int cost) {
    PENDING(fmt::format("open the purchase pop-up, type {} item {} for {}", purchase_type, index, cost));
    return false;
}

bool offer_desktop_edition() {
    POP_UP_generic::pro_steam_goo_pop_up(2);
    return true;
}

} // namespace zuv::AUTO_POPUP_MANAGER
