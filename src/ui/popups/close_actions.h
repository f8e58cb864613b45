#pragma once

#include <functional>

namespace zuv {
class Scroll_pop_ups;
}

/// What runs when a pop-up's panel has gone: how it hands over to what comes next. The code is chosen when the close
/// starts; the last code given wins.
namespace zuv::POP_UP_generic {

enum class CloseAction {
    none = 0,
    plain = 1,
    unlock_padlock_1 = 2,
    unlock_padlock_2 = 3,
    unlock_padlock_4 = 5,
    go_to_shop = 6,
    rebuild_saves = 7,
    unlock_padlock_5 = 9,
    next_level = 10,
    hide_results = 11,
    fade_in_game = 12,
    navigate = 13, ///< to the menu and page that `Scroll_pop_ups::world_to_naviagte_to` gave
    resume_game = 14,
    next_automatic_pop_up = 15,
    free_taps_solution = 16,
    buy_taps_solution = 17,
    buy_time_solution = 18,
    level_report_sent = 20,
    unlock_padlock_6 = 21,
    unlock_padlock_7 = 22,
    unlock_padlock_8 = 23,
    unlock_padlock_9 = 24,
};

using CloseActionBody = std::function<void(Scroll_pop_ups& panel)>;

/// Features give each code its body; a code without one only says so in the log.
void set_close_action(CloseAction code, CloseActionBody body);
void run_close_action(CloseAction code, Scroll_pop_ups& panel);

} // namespace zuv::POP_UP_generic
