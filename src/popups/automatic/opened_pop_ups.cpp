#include "popups/automatic/opened_pop_ups.h"

#include "engine/pending.h"
#include "popups/messages/notifications.h"

#include <fmt/format.h>

namespace zuv::AUTO_POPUP_MANAGER {

void notify(std::string_view title, std::string_view details, int type, int number) {
    if (number != 0) {
        PENDING("show the message's number");
    }
    POP_UP_generic::show_message(type, title, details);
}

bool offer_purchase(int purchase_type, int index, int cost) {
    PENDING(fmt::format("open the purchase pop-up, type {} item {} for {}", purchase_type, index, cost));
    return false;
}

bool offer_desktop_edition() {
    PENDING("open the desktop edition's offer card");
    return false;
}

} // namespace zuv::AUTO_POPUP_MANAGER
