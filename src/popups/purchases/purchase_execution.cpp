/*
 * Carries out a purchase once the price has been found affordable. `confirm_purchase` packs the
 * request into a `Purchase` and looks its code up in two tables: the first holds kinds that share
 * one sequence of unlock, payment and celebration, the second those that need a function of their
 * own. Whichever ran, the purchase is then reported and the confirmation leaves the pop-up
 * history. Promotions and the title are granted by the service, so they are only requested here,
 * and `pay_service_purchase` takes a price afterwards. The steps depend on shared state set when
 * the offer opened, above all the confirmation's panel and the menu page.
 */
#include "popups/purchases/purchase_execution.h"

#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "editor/level_options.h"
#include "effects/effects_manager.h"
#include "online/actions/competition_events.h"
#include "online/actions/creator_info.h"
#include "online/actions/promotion.h"
#include "online/cloud/cloud_save.h"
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
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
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

using purchase_steps::balance;
using purchase_steps::close_confirmation;
using purchase_steps::Code;
using purchase_steps::navigate_to_shop;
using purchase_steps::Purchase;
using purchase_steps::report;

// The balance is not compared with the price here: `CHECK_ENOUGH_COINS` does that before it calls
// `confirm_purchase`, and any other caller has to do the same.
void pay(const Purchase& purchase) {
    SaveDataManager::Remove_Cost_Of_IAP(purchase.cost, purchase.currency);
}

void refresh_bits() {
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
    }
}

void hide_bits_counter() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
    }
}

// The editor's items, the profile colours, the effects and the replay options: unlock, pay, celebrate.

struct Unlocking {
    // The key of the lookup in `confirm_purchase`, which takes the first row that matches.
    Code code;
    // Records the item as owned. It is called without a test, so every row needs one.
    void (*unlock)(int index);
    // Adds one to a count of such unlocks; null for kinds that keep none.
    void (*count)();
    /// The selection that the pop-up opening again after the celebration shows.
    int* selected;
    /// An editor item, which that pop-up marks as just unlocked.
    bool marks_unlock;
    // How the confirmation closes, which leads to the celebration proper to the kind.
    CloseAction close;
    /// What the kind does beyond the rest: before the unlock for the replay options, after it otherwise.
    void (*more)(const Purchase& purchase);
};

// A bought colour is also put on: saved first, then sent to the service, the same two steps as
// choosing it in the list.
void choose_profile_colour(const Purchase& purchase) {
    SaveDataManager::set_my_levels_colour_index(purchase.index);
    GameServiceManager::set_player_info_my_level_colour(purchase.index);
}

// The shared selection is set through the table's `selected`; this passes the same index on to the
// level editor.
void store_camera_effect(const Purchase& purchase) {
    LevelEditorLevelGenerator::select_camera_effect(purchase.index);
}

// Shape effects are kept as one flag each instead of a single selection, which is why their row
// has no `selected`. The range test protects the flags from an index outside the array.
void switch_shape_effect_on(const Purchase& purchase) {
    if (purchase.index >= 0 && purchase.index < static_cast<int>(shapes_effects_selected.size())) {
        shapes_effects_selected[static_cast<std::size_t>(purchase.index)] = 1;
    }
    LevelEditorLevelGenerator::select_music_shapes_effect(purchase.index, true);
}

constexpr int slow_motion_option = 13;

/// Slow motion is switched on at once; any other option becomes the replay's camera.
void choose_replay_option(const Purchase& purchase) {
    if (purchase.index == slow_motion_option) {
        EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::slow_motion);
        spdlog::info("SET SLOW MO");
    } else {
        SaveDataManager::INSTANT_REPLAY_INDEX = purchase.index;
    }
}

// A new kind that follows the common sequence needs just a row here. Its code must not be expected
// to reach `executions` as well, since a match here ends the search. The row for `instant_replay`
// must keep its `more`, which is called without a null test.
const Unlocking unlockings[] = {
    {Code::background_colour, SaveDataManager::unlock_editor_background, SaveDataManager::background_unlocked_add_one,
     &background_colour_selected, true, CloseAction::unlock_padlock_2, nullptr},
    {Code::special_platform, SaveDataManager::unlock_editor_palette,
     SaveDataManager::special_platforms_unlocked_add_one, &palette_colour_selected, true, CloseAction::unlock_padlock_4,
     nullptr},
    {Code::canvas_size, SaveDataManager::unlock_editor_canvas_size, nullptr, &canvas_size_selected, true,
     CloseAction::unlock_padlock_5, nullptr},
    {Code::profile_colour, SaveDataManager::unlock_profile_colours, nullptr, nullptr, false,
     CloseAction::unlock_padlock_6, choose_profile_colour},
    {Code::camera_effect, SaveDataManager::unlock_cam_effects, nullptr, &cam_effects_selected, false,
     CloseAction::unlock_padlock_7, store_camera_effect},
    {Code::shape_effect, SaveDataManager::unlock_shape_effects, nullptr, nullptr, false, CloseAction::unlock_padlock_8,
     switch_shape_effect_on},
    {Code::instant_replay, SaveDataManager::unlock_instant_replay_effects, nullptr, nullptr, false,
     CloseAction::unlock_padlock_9, choose_replay_option},
};

// For profile colour 5 at a price of 300: colour 5 is unlocked, 300 is paid, nothing is counted or
// marked, the confirmation closes with `unlock_padlock_6`, the counter is refreshed, and
// `choose_profile_colour` puts the colour on.
void unlock_item(const Unlocking& kind, const Purchase& purchase) {
    if (kind.code == Code::instant_replay) {
        kind.more(purchase);
    }
    kind.unlock(purchase.index);
    pay(purchase);
    if (kind.count) {
        kind.count();
    }
    // The selection and the unlock mark are set before the close begins, because the pop-up that
    // opens again after the celebration reads them.
    if (kind.selected) {
        *kind.selected = purchase.index;
    }
    if (kind.marks_unlock) {
        unlock_index_selected = purchase.index;
        unlock_type_selected = static_cast<int>(kind.code);
    }
    close_confirmation(kind.close);
    // After the payment, so that the counter shows what is left.
    refresh_bits();
    // By now the item is recorded as owned, so choosing or switching it on does not run ahead of
    // the unlock.
    if (kind.more && kind.code != Code::instant_replay) {
        kind.more(purchase);
    }
}

// The odd codes.

void buy_world(const Purchase& purchase) {
    // Serves both world codes in the table; the index is the world itself.
    SaveDataManager::unlock_world_saved_data(purchase.index);
    pay(purchase);
    // On the title wheel (the daily wedge's offer) there is no page to celebrate on.
    if (Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::title) {
        close_confirmation(CloseAction::none);
        Congratulations::create_explosion_large_MAIN_MENU();
    } else {
        close_confirmation(CloseAction::unlock_padlock_1);
    }
    refresh_bits();
    SaveDataManager::num_worlds_unlocked_add_one();
}

void buy_category(const Purchase& purchase) {
    // The category comes from the menu page stored when the offer opened, not from
    // `purchase.index`, so `this_sub_menu` must still belong to the offer being confirmed.
    SaveDataManager::unlock_world_online_saved_data(this_sub_menu);
    pay(purchase);
    close_confirmation(CloseAction::unlock_padlock_1);
    refresh_bits();
    SaveDataManager::num_worlds_unlocked_add_one();
}

// Takes no payment itself: the price goes along to `skip_the_level`, and `purchase.cost` is not
// used.
void buy_skip(const Purchase& purchase) {
    close_confirmation(CloseAction::none);
    // Only the offer's own item costs anything; the rewarded advert's skips the level for nothing.
    skip_the_level(purchase.index == 1 ? RemoteVariables::SKIP_LEVEL_COST : 0);
}

/// Unlocks a solution, and its twin when the two are one play, for the level that is open.
void unlock_solution(SolutionKind kind) {
    using namespace SaveDataManager;
    // Built-in levels keep their unlocked solutions with the offline progress; an online level is
    // recorded under its upload id and also sent to the cloud save.
    const bool built_in = GameManager::GAME_MODE == GAMEMODE::OFFLINE;
    for (const SolutionKind unlocked : {SolutionKind::taps, SolutionKind::time}) {
        // Buying the taps solution unlocks taps alone when the two differ; with `same_solutions`
        // set the loop goes on to unlock time too, so the player does not pay twice for one play.
        if (unlocked != kind && !Solution_Manager::same_solutions) {
            continue;
        }
        if (built_in) {
            save_offline_solutions_unlocked(unlocked);
        } else {
            (unlocked == SolutionKind::taps
                 ? add_online_taps_solutions_unlocked_to_list
                 : add_online_time_solutions_unlocked_to_list)(CURRENT_ONLINE_LEVEL_UPLOAD_ID);
            // The cloud save numbers the kinds 1 for taps and 2 for time, matching the item
            // numbers of the offer.
            GameServiceManager::upload_unlock_solution_online_cloud_save_individual(unlocked == SolutionKind::taps ? 1
                                                                                                                   : 2);
        }
    }
}

void buy_solution(const Purchase& purchase) {
    const SolutionKind kind = purchase.index == 2 ? SolutionKind::time : SolutionKind::taps;
    if (kind == SolutionKind::time) {
        spdlog::info("purchase index = 2");
    }
    SaveDataManager::num_solutions_unlocked_add_one();
    pay(purchase);
    refresh_bits();
    hide_bits_counter();
    // The unlock comes before the results or the pause pop-up are told, as both go on to treat the
    // solution as owned.
    unlock_solution(kind);
    // Bought over the results, the solution plays from a fresh start of the level; over the pause pop-up, its
    // buttons turn into playing ones as well.
    auto* results = Win_Menu_Manager_2::find();
    // The results count only while their panel is open; if they merely exist, the pause pop-up
    // gets its turn.
    if (results && results->panel_open()) {
        results->play_owned_solution(kind);
    } else if (auto* pause = PausePopUp::find()) {
        pause->solution_unlocked(kind);
    }
    if (new_background_confirm_purchase) {
        close_confirmation(CloseAction::hide_results);
    }
}

/// The promotion and the title, which the service grants. Each request carries its own price into its answer, so
/// two confirmed before the first is answered are each sent and each paid.
void ask_service(const Purchase& purchase) {
    // The confirmation closes at once, without waiting for the answer, and nothing is paid in this
    // function.
    close_confirmation(CloseAction::none);
    if (purchase.code == Code::title) {
        GameServiceManager::on_goo_selected();
        spdlog::info("trying to become GOO");
        return;
    }
    // The item set by the confirmation's promote button: 1 for somebody else's level, 0 for the
    // player's own.
    const bool others = purchase.index == 1;
    // The price sent is the current remote one for that kind of promotion, not `purchase.cost`.
    const int cost = others ? RemoteVariables::PROMOTED_LEVEL_COST_OTHER : RemoteVariables::PROMOTED_LEVEL_COST_MY;
    if (others) {
        SaveDataManager::set_num_other_lvls_promoted();
    }
    GameServiceManager::get_promoted_level_numbers_CHECK_(
        static_cast<int>(GameServiceManager::PromotionCheck::promote_now), cost);
    hide_bits_counter();
    spdlog::info("level uploaded");
}

// Takes no price: this code just closes the entry of the level's name, and the purchase argument
// is there to fit the table.
void close_level_name(const Purchase&) {
    close_saved_level_entry();
}

struct Execution {
    Code code;
    void (*run)(const Purchase& purchase);
};

// Codes with steps of their own. `promote_own_level` stands for both promotions, told apart by the
// index. A code in neither table unlocks and pays nothing, yet `confirm_purchase` still reports it
// and closes the history entry.
constexpr Execution executions[] = {
    {Code::world, buy_world},
    {Code::world_for_level, buy_world},
    {Code::shop_navigation, navigate_to_shop},
    {Code::level_saved, close_level_name},
    {Code::solution, buy_solution},
    {Code::category, buy_category},
    {Code::skip_level, buy_skip},
    {Code::promote_own_level, ask_service},
    {Code::title, ask_service},
};

} // namespace

// A number that is no currency has a balance of 0, so any price above 0 counts as too high for it.
int purchase_steps::balance(int currency) {
    switch (static_cast<Currency>(currency)) {
    case Currency::bits:
        return SaveDataManager::GetCurrencyCollected();
    case Currency::likes:
        return SaveDataManager::STATS_new_likes;
    case Currency::deltas:
        return SaveDataManager::DELTAS;
    }
    return 0;
}

// Does nothing when no confirmation is there, so purchases made without one can share the same
// steps. The close is merely started here; the action says what follows it.
void purchase_steps::close_confirmation(CloseAction action) {
    if (new_background_confirm_purchase) {
        new_background_confirm_purchase->start_close_transition(action);
    }
}

void confirm_purchase(int purchase_type, int index_of_purchase_button, int coins_cost, int current_currency) {
    const auto code = static_cast<Code>(purchase_type);
    // Numbers from 1 to 3 are taken as they are; anything else, such as 0 or 7, is charged in
    // bits.
    const auto currency =
        current_currency >= 1 && current_currency <= 3 ? static_cast<Currency>(current_currency) : Currency::bits;
    const Purchase purchase{code, index_of_purchase_button, coins_cost, currency};
    // The common kinds are searched first and the odd ones only if none matched, so at most one of
    // the two runs.
    if (const auto kind = std::ranges::find(unlockings, code, &Unlocking::code); kind != std::end(unlockings)) {
        unlock_item(*kind, purchase);
    } else if (const auto odd = std::ranges::find(executions, code, &Execution::code); odd != std::end(executions)) {
        odd->run(purchase);
    }
    report(purchase);
    // Puts away the counters that the confirmation may have brought in.
    if (Rotate_main_menus::current_main_menu_index == 6 || Create_Main_Menu::game_state == 2) {
        if (currency_alpha* counters = currency_alpha::find()) {
            counters->hide_currency_likes();
            counters->hide_currency_coins();
            counters->hide_currency_deltas();
        }
    }
    // Comes last, after the purchase has run and been reported: the panel's close was started by
    // the steps above, and this removes its entry from the history.
    close_select_current();
}

// A price of 300 against a balance of 120 takes 120. The inner `max` also keeps the upper bound
// from falling below 0, which `std::clamp` requires, so a balance of -5 takes nothing, and neither
// does a negative price.
void pay_service_purchase(int cost, Currency currency) {
    // The balance may have been spent while the service was asked: it is taken down to 0, never below.
    const int taken = std::clamp(cost, 0, std::max(balance(static_cast<int>(currency)), 0));
    SaveDataManager::Remove_Cost_Of_IAP(taken, currency);
    refresh_bits();
}

} // namespace zuv::POP_UP_generic
