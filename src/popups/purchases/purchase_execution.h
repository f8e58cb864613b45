#pragma once

#include "core/status/open_menu.h"
#include "engine/scene/object.h"
#include "state/store/currencies.h"

#include <array>

namespace zuv {
class Scroll_pop_ups;
}

/// Carrying out a purchase that the purchase pop-up confirmed: the balance check, the unlock, the payment, and the
/// close whose follow-up celebrates it. A short balance leads to the shop (bits) or to what the currency is.
namespace zuv::POP_UP_generic {

// What the editor and option pop-ups read when they open again after the celebration.
inline int background_colour_selected = 0;
inline int palette_colour_selected = 0;
inline int canvas_size_selected = 0;
inline int cam_effects_selected = 0;
inline std::array<int, 6> shapes_effects_selected{};
/// The last editor item unlocked; `no_unlock` for none.
inline constexpr int no_unlock = 9999999;
inline int unlock_index_selected = no_unlock;
/// The purchase type of that item, so that only toggles of its own kind take it for theirs.
inline int unlock_type_selected = 0;

/// The editor pop-up under the confirmation: 0 none, 6 background colours, 8 canvas sizes.
inline int pop_up_type = 0;
/// The menu page the open purchase comes from; a category is unlocked by it.
inline MENUS::CURRENT_SUB this_sub_menu = MENUS::CURRENT_SUB::EMPTY;
/// The confirmation's panel, which a purchase closes.
inline Ref<Scroll_pop_ups> new_background_confirm_purchase;

/// Buys when the balance of `current_currency` covers the price; otherwise shows the way to more of it.
void CHECK_ENOUGH_COINS(int purchase_type, int purchase_index, int cost_in_coins, int current_currency);
/// Carries out one code. The balance has been checked, or the price is 0.
void confirm_purchase(int purchase_type, int index_of_purchase_button, int coins_cost, int current_currency);
/// Leaves whatever is open for the shop page of the main menu, where the phone edition sells bits.
void go_to_store_from_anywhere();

/// A promotion or the title is asked of the community service and paid only when it answers that it was granted: its
/// price is taken then, yet never more than the balance.
void pay_service_purchase(int cost, Currency currency);

} // namespace zuv::POP_UP_generic
