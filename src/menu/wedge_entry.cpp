/*
 * Decides what a press on a wedge of the title wheel does. A press is first judged by
 * `wedge_press`, then has its early effects (the editor's sound, the login checks), is reported to
 * the analytics, and after that, if it enters, starts a transition. The community and competition
 * wedges stop before that last step, and the daily wedge leaves it for its own way into a game.
 * `enter_selected_wedge` sends the armed wedge through the same steps.
 */
#include "competitions/state/practice_counters.h"
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "engine/platform/platform.h"
#include "engine/unconnected.h"
#include "menu/main_menu.h"
#include "menu/main_menu_steps.h"
#include "menu/menu_scene.h"
#include "menu/menu_steps.h"
#include "music/menu/menu_sounds.h"
#include "music/menu/volume_controller.h"
#include "online/account/log_in_screen.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/daily.h"
#include "state/store/daily_challenge.h"
#include "ui/popups/purchase_door.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/info_banner.h"

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using main_menu_steps::daily_wedge;
using main_menu_steps::set_background_drone_volume;

/// Each wedge's name in the analytics of entered menus.
constexpr std::array<const char*, Create_Main_Menu::number_segments> wedge_labels{
    "play", "explore", "shop", "set up", "achievements", "focus", "create", "daily"};

/// Today's level opens straight from the title wheel; a player who has not yet opened the second world is offered it.
void enter_daily_challenge() {
    if (DAILY_challenges::get_daily_tier_level() <= 0) {
        if (POP_UP_generic::offer_purchase) {
            // Index 1 stands for the second world both in the offer and in the list of costs, and
            // the offer is given the middle of the screen as its place.
            const IVec2 screen = platform().screen_size();
            POP_UP_generic::offer_purchase({static_cast<int>(POP_UP_generic::PurchaseType::world_for_level),
                                            1,
                                            RemoteVariables::UNLOCK_WORLD_COSTS[1],
                                            {static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2},
                                            MENUS::CURRENT_SUB::EMPTY});
        } else {
            nothing_connected("offer the second world in the purchase pop-up");
        }
        return;
    }
    DAILY_challenges::select_level();
    // The game mode, the transition and the drone are changed after this has succeeded, so a
    // failure here starts no game.
    if (!DAILY_challenges::set_daily_text()) {
        return;
    }
    DAILY_challenges::daily_challenge_gamemode = true;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    Transition_Manager::Instance()->transition_started(Transition_Manager::daily_into_game);
    fade_out_bits_counter();
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_likes();
    }
    set_background_drone_volume(AUDIO_master_volume_controller::background_drone_volume_game);
    if (SaveDataManager::DAILY_challenge_active != 1) {
        SaveDataManager::set_daily_active_status(1);
    }
}

} // namespace

void main_menu_steps::set_background_drone_volume(int decibels) {
    // Without a volume controller the request is dropped, so callers need not look for one first.
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_background_vol(decibels);
    }
}

// `wedge` counts from 0 and its menu type is two higher, hence `wedge + 2` in the comparisons. It
// has to lie within `wedge_labels`, whose `at` throws otherwise.
void Main_menu::press_wedge(int wedge) {
    using Create_Main_Menu::WedgePress;
    const WedgePress press = Create_Main_Menu::wedge_press(wedge);
    if (press == WedgePress::ignored) {
        return;
    }
    // The create wedge clears the corner and quietens the drone for the editor from its first press.
    if (wedge + 2 == static_cast<int>(MenuType::create)) {
        fade_out_bits_counter();
        set_background_drone_volume(AUDIO_master_volume_controller::background_drone_volume_editor);
        if (auto* banner = INFO::find()) {
            banner->hide_info();
        }
    }
    // The community and competition wedges are opened by the online client, on any press, once it has found the
    // player connected and logged in; otherwise it says why, and the title wheel stays.
    const bool online =
        wedge + 2 == static_cast<int>(MenuType::explore) || wedge + 2 == static_cast<int>(MenuType::competitions);
    if (wedge + 2 == static_cast<int>(MenuType::explore)) {
        LogInScreen::login_checks(LogInScreen::explore_check);
    }
    if (wedge + 2 == static_cast<int>(MenuType::competitions)) {
        LogInScreen::login_checks(LogInScreen::focus_check);
        practice_rewards::reset_counts();
    }
    // Sent for each press that is not ignored, so also for one that does not enter yet, and
    // whatever the login checks found.
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::MENU_type_entered,
                                {{"menu_type", wedge_labels.at(static_cast<std::size_t>(wedge))}});
    if (press != WedgePress::enters || online) {
        return;
    }
    // Taken out before the general case, which would start the transition numbered `wedge + 2`
    // instead of the one into a game.
    if (wedge == daily_wedge) {
        enter_daily_challenge();
        return;
    }
    // Transitions and drone sounds number the wedges differently: wedge 2 starts transition 4 and
    // drone sound 3.
    Transition_Manager::Instance()->transition_started(wedge + 2);
    if (auto* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_submenu_drone_sound_sound(wedge + 1, true);
    }
}

void Main_menu::enter_selected_wedge() {
    // A negative index means that no wedge is armed, and an armed one counts just while the title
    // wheel is the open menu.
    const int armed = wedge_buttons_controller::this_wedge_index;
    if (armed < 0 || Create_Main_Menu::menu_type != MenuType::title) {
        return;
    }
    press_wedge(armed);
}

} // namespace zuv
