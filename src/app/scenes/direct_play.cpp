/*
 * Opens a level straight in the game scene. Each way in first writes which level is meant into the
 * store's globals, then open_plain_level sets the mode, switches off the daily and competition
 * modes, clears the menu and pop-up state and loads the scene. These are globals, so a mode left
 * on by an earlier level would otherwise carry over.
 */
#include "app/scenes/direct_play.h"

#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "engine/storage/files.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"
#include "ui/screens/transitions.h"

#include <utility>

namespace zuv {
namespace {

void open_plain_level(GAMEMODE mode) {
    GameManager::GAME_MODE = mode;
    DAILY_challenges::daily_challenge_gamemode = false;
    FOCUS_main::FOCUS_sequential_active = false;
    FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
    FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
    // Opened without the menus, the level is the layer that the back key acts on.
    Transition_Manager::MENU_LEVEL_GLOBAL_1 = false;
    Transition_Manager::MENU_LEVEL_GLOBAL_3 = true;
    world().load_scene(scene_names::game);
}

} // namespace

void open_level_text(std::string text) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY = std::move(text);
    Explore_Manager::my_level = true;
    open_plain_level(GAMEMODE::ONLINE);
}

void open_built_in_level(int world, int level) {
    SaveDataManager::currentWorldIndex = world;
    SaveDataManager::currentLvlIndex = level;
    Explore_Manager::my_level = false;
    open_plain_level(GAMEMODE::OFFLINE);
}

void open_first_level() {
    // Needs at least one world with one level in the table. The welcome level goes in as a text
    // and so plays in the online mode, not as level 0 of world 0.
    if (!std::filesystem::exists(SaveDataManager::worldData.front().levelDefinitions.front().levelAsset)) {
        open_level_text(read_data_file("welcome_level.txt"));
        return;
    }
    open_built_in_level(0, 0);
}

} // namespace zuv
