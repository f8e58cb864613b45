#pragma once

#include "core/status/open_menu.h"
#include "state/store/currencies.h"

#include <string>

namespace zuv {
class Node;
class Text;
} // namespace zuv

namespace zuv::POP_UP_generic {

/// One opening of the purchase pop-up: what it offers, as fixed when it opened.
struct Offer {
    int type = 0;
    /// After the page has named it.
    int index = 0;
    int cost = 0;
    Currency currency = Currency::bits;
    MENUS::CURRENT_SUB sub_menu = MENUS::CURRENT_SUB::EMPTY;
};

/// The item's picture and texts on the panel, between the title and the button. A type without a look of its own
/// keeps the plain title.
void show_item(Node& panel, Text& title, Text& subtitle, const Offer& offer);

/// How the analytics name the offer.
std::string query_value(const Offer& offer, const Text& subtitle);

} // namespace zuv::POP_UP_generic
