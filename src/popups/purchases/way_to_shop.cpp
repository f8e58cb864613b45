/*
 * Takes the player to the shop page from whatever is open. `go_to_store_from_anywhere` checks that
 * leaving is allowed, closes the current pop-up and hands a shop-navigation code to
 * `confirm_purchase`. `navigate_to_shop` starts closing the pop-ups that a table lists, and
 * changes the menu itself only when none of those closes carries the shop action.
 */
#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "editor/level_options.h"
#include "online/cloud/cloud_save.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_steps.h"
#include "popups/purchases/purchase_types.h"
#include "popups/text_entry/text_entry.h"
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
#include "ui/popups/standard_rules.h"
#include "ui/screens/back_key.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/unlock_celebration.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace zuv::POP_UP_generic {
namespace {

using purchase_steps::Code;
using purchase_steps::Purchase;

// Pairs a kind of pop-up with the action its closing carries.
struct ClosedOnTheWay {
    POPUP_TYPE type;
    CloseAction action;
    /// 0 for any; else the editor pop-up that `pop_up_type` must name.
    int editor_pop_up;
};

constexpr ClosedOnTheWay closed_on_the_way[] = {
    {POPUP_TYPE::EXPLORE_search_result_pop_up, CloseAction::none, 0},
    {POPUP_TYPE::CONFIRM_PURCHASE, CloseAction::go_to_shop, 0},
    {POPUP_TYPE::ACHIEVEMENT, CloseAction::go_to_shop, 0},
    {POPUP_TYPE::EDITOR_backgrounds, CloseAction::go_to_shop, 6},
    {POPUP_TYPE::EDITOR_canvas_size, CloseAction::go_to_shop, 8},
};

} // namespace

void purchase_steps::navigate_to_shop(const Purchase&) {
    bool waits_for_a_close = false;
    if (current_popup != POPUP_TYPE::EMPTY) {
        spdlog::info("pop_up_type = {}", pop_up_type);
        // The whole history is walked, since a listed pop-up may lie under another one.
        for (int depth = 0; depth < history_depth; ++depth) {
            Scroll_pop_ups* panel = entry_at(depth).panel.get();
            const POPUP_TYPE type = popup_at(depth);
            const auto rule = std::ranges::find(closed_on_the_way, type, &ClosedOnTheWay::type);
            // Entries without a panel or a table row stay as they are. So does an editor pop-up
            // whose number differs: with `pop_up_type` at 8, the backgrounds row, which asks for
            // 6, is passed over.
            if (!panel || rule == std::end(closed_on_the_way) ||
                (rule->editor_pop_up != 0 && rule->editor_pop_up != pop_up_type)) {
                continue;
            }
            panel->start_close_transition(rule->action);
            // Only a close that carries `go_to_shop` counts. If just the search result closes,
            // with `none`, the flag stays false and the menu change below still happens.
            waits_for_a_close = waits_for_a_close || rule->action == CloseAction::go_to_shop;
        }
        // A confirmation closed just before is no longer in the history, but its panel still fades out.
        if (new_background_confirm_purchase && !waits_for_a_close) {
            close_confirmation(CloseAction::go_to_shop);
            waits_for_a_close = true;
        }
        // Cleared only after the loop, because the editor rows are compared with it.
        pop_up_type = 0;
    }
    // Nothing that closes leads there: go at once.
    if (!waits_for_a_close) {
        go_to_new_menu(2, 0);
    }
    if (Create_Main_Menu::game_state == 2) {
        set_all_popups_to_empty();
    }
}

void go_to_store_from_anywhere() {
    const auto& logged_out = android_back_button_controller::hands.logged_out_restart;
    // The log-out callback may be unset, so it is tested before it is called. The last condition
    // refuses when the menu is already turning to 2, the number that `navigate_to_shop` goes to.
    const bool refused = TUTORIALS::tutorial_active || !Create_Main_Menu::play_button_active ||
                         (logged_out && logged_out()) || SaveDataManager::STEAM_VERSION ||
                         Create_Main_Menu::index_to_rotate_to == 2;
    if (refused) {
        return;
    }
    close_pop_up();
    confirm_purchase(static_cast<int>(Code::shop_navigation), 0, 0, static_cast<int>(Currency::bits));
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->hide_currency_deltas();
    }
}

} // namespace zuv::POP_UP_generic
