#pragma once

#include "core/status/open_menu.h"
#include "engine/math/vectors.h"

#include <functional>

namespace zuv {
class Node;
}

/// How the menus, which stand below the pop-up catalogue, reach its purchase and settings pop-ups. The catalogue
/// fills these in at start; until then a press offers nothing.
namespace zuv::POP_UP_generic {

/// What a locked item asks the purchase pop-up for: its purchase type, the item, the price, the pressed button's
/// place on the screen in pixels from the lower left, and the menu page it comes from.
struct PurchaseRequest {
    int purchase_type = 0;
    int index = 0;
    int cost_coins = 0;
    Vec2 button_on_screen{};
    MENUS::CURRENT_SUB sub_menu = MENUS::CURRENT_SUB::EMPTY;
};

inline std::function<void(const PurchaseRequest&)> offer_purchase;

/// Where a node's origin is on the screen, in pixels from the lower left; the middle of the screen when it is not
/// shown.
Vec2 screen_position(const Node& node);

/// The options page's settings details: 1 video, 2 controls, 3 languages.
inline std::function<void(int type)> open_settings_details;

} // namespace zuv::POP_UP_generic
