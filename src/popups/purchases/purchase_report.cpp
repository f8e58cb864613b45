/*
 * Turns a carried-out purchase code into a single analytics event. Solutions get an event of their
 * own that depends on the game mode; every other code shares one event, whose value
 * `confirm_value` words. The level numbers come from the current indices in the saved state, so
 * the report has to run while these still point at the level concerned.
 */
#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "editor/level_options.h"
#include "online/cloud/cloud_save.h"
#include "popups/purchases/purchase_steps.h"
#include "popups/purchases/purchase_types.h"
#include "popups/text_entry/text_entry.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/pause/skip_level_offer.h"
#include "screens/results/results_screen.h"
#include "state/remote/remote_variables.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/unlock_celebration.h"

#include <fmt/format.h>

#include <string>

namespace zuv::POP_UP_generic {
namespace {

using purchase_steps::Code;
using purchase_steps::Purchase;

// Fixed labels, independent of the texts shown on screen. An index outside the table counts as
// "empty", the same as 0.
std::string platform_name(int index) {
    constexpr const char* names[] = {
        "empty",         "1", "2", "jump - blue", "speed - green", "death - red", "float - purple", "warp - white",
        "stick - orange"};
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "empty";
}

// Words every code except the solution, which `report` handles before calling this. Codes without
// a case give "empty".
std::string confirm_value(const Purchase& purchase) {
    const int index = purchase.index;
    switch (purchase.code) {
    case Code::world:
        return fmt::format("unlock world {}", index + 1);
    case Code::background_colour:
        return fmt::format("unlock background colour = {}", index);
    case Code::special_platform:
        return "unlock special platform = " + platform_name(index);
    // Going to the shop and saving a level pass through the same codes as purchases, so their
    // values say plainly that nothing was bought.
    case Code::shop_navigation:
        return "NOT A PURCHASE - go to store auto nav";
    case Code::level_saved:
        return "NOT A PURCHASE - confirm save level";
    case Code::canvas_size:
        // The explicit `std::string` is needed: the conditional yields a character pointer, and
        // two such pointers cannot be added.
        return std::string("unlock canvas size = ") + (index == 1 ? "medium" : index == 2 ? "large" : "empty");
    case Code::skip_level:
        // Both indices count from 0 and are reported from 1, with the level padded to two digits:
        // world index 1 and level index 4 give "2 - 05".
        return fmt::format("skip_level_with_coins = {} - {:02}", SaveDataManager::currentWorldIndex + 1,
                           SaveDataManager::currentLvlIndex + 1);
    default:
        return "empty";
    }
}

} // namespace

void purchase_steps::report(const Purchase& purchase) {
    using AnalyticsManager::ANALYTIC_ID;
    if (purchase.code != Code::solution) {
        AnalyticsManager::SendEvent(ANALYTIC_ID::UNLOCK_confirm, {{"unlock_query_type", confirm_value(purchase)}});
        return;
    }
    // Index 2 is the solution by time and any other the one by taps, as in `query_value`. The
    // trailing space is part of the value sent.
    const std::string label = purchase.index == 2 ? "time " : "taps ";
    // Offline levels are identified by world and level, so indices 0 and 6 with a time solution
    // give "unlock solution = 1 - 7 = time ". In every other mode only the kind of solution is
    // sent, under a separate key.
    if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
        AnalyticsManager::SendEvent(
            ANALYTIC_ID::SOLUTION_unlocked,
            {{"solution_type_OFFLINE",
              fmt::format("unlock solution = {} - {} = {}", SaveDataManager::currentWorldIndex + 1,
                          SaveDataManager::currentLvlIndex + 1, label)}});
    } else {
        AnalyticsManager::SendEvent(ANALYTIC_ID::SOLUTION_unlocked,
                                    {{"solution_type_ONLINE", "unlock solution = " + label}});
    }
}

} // namespace zuv::POP_UP_generic
