#include "menu/level_start.h"

#include "community/play/pending_like_sending.h"
#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "menu/menu_drag.h"
#include "menu/menu_scene.h"
#include "menu/select/level_select_manager.h"
#include "music/menu/volume_controller.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"

#include <utility>

namespace zuv::level_start {
namespace {

bool returning = false;
std::function<void()> step_on_menu;

/// The menu camera's layers that a level leads back to.
constexpr int title_wheel_layer = 1;
constexpr int sub_menu_layer = 2;

void set_menu_drone_volume(int decibels) {
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_background_vol(decibels);
    }
}

} // namespace

void start_built_in_level(int world, int level) {
    if (!Create_Main_Menu::play_button_active || Menu_drag_to_rotate::swiping || Transition_Manager::TRANSITIONING ||
        !Transition_Manager::MENU_LEVEL_GLOBAL_2 || Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::play) {
        return;
    }
    SaveDataManager::currentLvlIndex = level;
    SaveDataManager::currentWorldIndex = world;
    Explore_Manager::my_level = false;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    Create_Main_Menu::play_button_active = false;
    Create_Main_Menu::target_menu_zoom_layer = 3;
    // The level's screen has no room for the balances; the menu brings them back on the way out.
    fade_out_bits_counter();
    Transition_Manager::Instance()->transition_started(Transition_Manager::into_game);
    set_menu_drone_volume(AUDIO_master_volume_controller::background_drone_volume_game);
}

void open_level_scene() {
    // The level has started: the menus may take presses again once they are back.
    Create_Main_Menu::play_button_active = true;
    // Today's daily level and the competition's runs are the special modes that the menus start. The page that
    // started the level stays the page shown beneath it: the competition's practice is timed, and its lists are
    // counted, by the page.
    const bool daily = DAILY_challenges::daily_challenge_gamemode;
    const bool run = FOCUS_main::FOCUS_sequential_active;
    const bool speedrun = FOCUS_speedrun::SPEEDRUN_ACTIVE;
    const bool endurance = FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE;
    const MENUS::CURRENT_SUB page = MENUS::current_menu_sub;
    open_plain_level(GameManager::GAME_MODE);
    DAILY_challenges::daily_challenge_gamemode = daily;
    FOCUS_main::FOCUS_sequential_active = run;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = run && speedrun;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = run && endurance;
    MENUS::current_menu_sub = page;
}

void open_plain_level(GAMEMODE mode) {
    GameManager::GAME_MODE = mode;
    DAILY_challenges::daily_challenge_gamemode = false;
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    open_level_in_its_modes();
}

void open_level_in_its_modes() {
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
    // In the level, the level is the layer that the back key acts on.
    Transition_Manager::MENU_LEVEL_GLOBAL_1 = false;
    Transition_Manager::MENU_LEVEL_GLOBAL_2 = false;
    Transition_Manager::MENU_LEVEL_GLOBAL_3 = true;
    world().load_scene(scene_names::game);
}

void leave_level_for_menu() {
    if (choose_menu_after_level()) {
        open_menu_after_level();
    }
}

bool choose_menu_after_level() {
    if (!Transition_Manager::MENU_LEVEL_GLOBAL_3) {
        return false;
    }
    returning = true;
    using Create_Main_Menu::MenuType;
    const bool test_play = GameManager::GAME_MODE == GAMEMODE::LEVEL_EDITOR;
    // A test play of a daily level is still the editor's.
    const bool daily = DAILY_challenges::daily_challenge_gamemode && !test_play;
    MenuType& menu = Create_Main_Menu::menu_type;
    if (daily) {
        menu = MenuType::title;
    } else if (test_play) {
        menu = MenuType::create;
        // Leaving the create tutorial's second test play is its stage; the card follows the player to the editor.
        constexpr int back_from_second_test_play = 10;
        if (TUTORIALS::tutorial_active && TUTORIALS::tutorial_create_index == back_from_second_test_play) {
            TUTORIALS::TUTORIAL_CREATE(back_from_second_test_play);
        }
    } else if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
        menu = MenuType::play;
    } else if (menu != MenuType::explore && menu != MenuType::competitions) {
        // A community level opened from outside its pages goes back to the community's.
        menu = MenuType::explore;
    }
    if (!daily && GameManager::GAME_MODE == GAMEMODE::ONLINE) {
        Explore_Manager::leaving_game();
    }
    // The create menu keeps the editor's quieter drone.
    set_menu_drone_volume(test_play ? AUDIO_master_volume_controller::background_drone_volume_editor
                                    : AUDIO_master_volume_controller::background_drone_volume_menu);
    // The menu opens at rest on its layer, with the layer's flags set as an arrival there sets them: the title
    // wheel's wedges and back key act on the title, a sub-menu's on the sub-menu.
    const int layer = daily ? title_wheel_layer : sub_menu_layer;
    Create_Main_Menu::current_menu_zoom_layer = layer;
    Create_Main_Menu::target_menu_zoom_layer = layer;
    Create_Main_Menu::game_state = 1;
    Transition_Manager::MENU_LEVEL_GLOBAL_1 = daily;
    Transition_Manager::MENU_LEVEL_GLOBAL_2 = !daily;
    Transition_Manager::MENU_LEVEL_GLOBAL_3 = false;
    Transition_Manager::TRANSITIONING = false;
    if (daily) {
        DAILY_challenges::daily_challenge_gamemode = false;
    }
    return true;
}

void open_menu_after_level() {
    // A level started from the level select goes back there, and the menus never see the return.
    if (LevelSelectManager::return_from_level()) {
        returning = false;
        return;
    }
    world().load_scene(scene_names::menu);
}

bool take_return_from_level() {
    return std::exchange(returning, false);
}

void then_on_menu(std::function<void()> step) {
    step_on_menu = returning ? std::move(step) : nullptr;
}

std::function<void()> take_step_on_menu() {
    return std::exchange(step_on_menu, nullptr);
}

} // namespace zuv::level_start
