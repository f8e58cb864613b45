#include "app/scenes/direct_play.h"

#include "core/game/game_mode.h"
#include "core/status/play_modes.h"
#include "menu/level_start.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"

#include <utility>

namespace zuv {

void open_level_text(std::string text) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY = std::move(text);
    Explore_Manager::my_level = true;
    level_start::open_plain_level(GAMEMODE::ONLINE);
}

void open_built_in_level(int world, int level) {
    SaveDataManager::currentWorldIndex = world;
    SaveDataManager::currentLvlIndex = level;
    Explore_Manager::my_level = false;
    level_start::open_plain_level(GAMEMODE::OFFLINE);
}

} // namespace zuv
