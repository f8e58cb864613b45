/*
 * Chooses where the level's data comes from by mode and parses it; every failure ends as an empty
 * result and one logged error.
 */
#include "core/game/level_source.h"

#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "state/levels/worlds.h"
#include "state/store/current_online_level.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

std::optional<Level> read_level(GAMEMODE mode) {
    if (mode == GAMEMODE::LEVEL_EDITOR) {
        std::optional<Level> level = Level::from_values(LevelEditorLevelGenerator::testing_level_array);
        // Written on each load for the editor, and false if the level cannot be read.
        LevelEditorLevelGenerator::contains_only_bits = level && level->has_only_coins();
        return level;
    }
    if (mode == GAMEMODE::ONLINE) {
        return Level::from_text(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY);
    }
    // Daily levels share the OFFLINE mode, so this flag tells them from the built-in ones.
    const auto text = DAILY_challenges::daily_challenge_gamemode ? SaveDataManager::GetDailyLevelData()
                                                                 : SaveDataManager::GetLevelData();
    return text ? Level::from_text(*text) : std::nullopt;
}

} // namespace

std::optional<Level> load_level(GAMEMODE mode) {
    std::optional<Level> level = read_level(mode);
    if (!level) {
        spdlog::error("The level cannot be read");
    }
    return level;
}

} // namespace zuv
