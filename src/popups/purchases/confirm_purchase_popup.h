#pragma once

#include "core/level/level.h"
#include "core/status/open_menu.h"
#include "engine/math/vectors.h"

namespace zuv {
class Node;
}

/// The purchase pop-up: what a locked item costs, in which currency, with a picture of it, and a button that buys it.
namespace zuv::POP_UP_generic {

/// Opens the offer of one item. `x_pos_button` and `y_pos_button` are the pressed button's place on the screen, in
/// pixels from the lower left, where the celebration of the purchase will stand; `sub_menu_type` is the menu page
/// that the offer comes from, `EMPTY` for none. `info_1` and `cost_money` are not read.
void create_confirm_purchase_popup(int purchase_type, int index_of_purchase_button, int info_1, int cost_coins,
                                   int cost_money, float x_pos_button, float y_pos_button,
                                   MENUS::CURRENT_SUB sub_menu_type);

/// Offers the solution of the level that is open, for its price in bits.
void offer_solution(SolutionKind kind, const Node& pressed);

/// The ways in for the floors below, and the close actions that offer a solution.
void fill_purchase_pop_ups();

} // namespace zuv::POP_UP_generic
