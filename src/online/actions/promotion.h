#pragma once

/// Promoting a community level: the count of promoted levels decides whether there is room, and the promotion itself
/// is paid only once the service has granted it. Each request carries the price that was confirmed for it, so a
/// promotion refused or lost on the way costs nothing, and two asked at once are each paid.
namespace zuv::GameServiceManager {

/// What the count of promoted levels is asked for.
enum class PromotionCheck {
    choose_my_level = 1, ///< the "+" of the promoted list: the player's own levels are listed to pick one
    my_level = 2,        ///< offer the promotion of the player's own level
    other_level = 3,     ///< offer the promotion of another player's level
    promote_now = 4,     ///< the purchase is confirmed: promote the current level
};

/// Asks how many levels are promoted, and goes on by `index` when there is room; `cost_to_promote` is the price of
/// `promote_now`, in bits, which the others do not pay.
void get_promoted_level_numbers_CHECK_(int index, int cost_to_promote = 0);
/// Promotes the current level; the service's grant takes `lvl_cost` bits.
void on_promoted_level_pressed(int lvl_cost);

} // namespace zuv::GameServiceManager
