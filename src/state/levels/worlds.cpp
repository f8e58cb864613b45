/*
 * Builds the tables of shipped levels and finds level texts in them. load_world_definitions must
 * run first; it stores only paths, names and thresholds, and each level file is read when its text
 * is asked for. The lookups go through entry_at and level_text, so an index outside a table gives
 * nothing instead of failing. The target checks are separate from the tables and use the values
 * that LevelGenerator holds for the loaded level.
 */
#include "state/levels/worlds.h"

#include "core/disc/level_generator.h"
#include "core/level/global_settings.h"
#include "engine/storage/files.h"
#include "state/checked_index.h"
#include "state/records/fields.h"
#include "state/saturating.h"
#include "state/store/daily.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace zuv {

std::optional<std::string> IndividualMainGameLevelEntry::text() const {
    std::optional<std::string> level = read_file(levelAsset);
    if (!level) {
        spdlog::error("The level {} cannot be read", levelAsset.string());
    }
    return level;
}

int IndividualMainGameLevelEntry::taps_target() {
    return LevelGenerator::current_taps_target;
}

float IndividualMainGameLevelEntry::time_target() {
    return LevelGenerator::current_time_target;
}

bool IndividualMainGameLevelEntry::GetTapsComplete(int taps) {
    return taps <= taps_target();
}

bool IndividualMainGameLevelEntry::GetTimeComplete(float seconds) {
    const std::int64_t allowance = to_hundredths(GlobalSettings::extra_time_to_allow_for_minor_issues);
    // Compares whole hundredths, so float noise does not decide, and a time exactly on the limit
    // passes. With a target of 1234 and an allowance of 2, 1236 passes and 1237 does not.
    return to_hundredths(seconds) <= LevelGenerator::current_time_target_ticks + allowance;
}

namespace SaveDataManager {

namespace {

constexpr int first_daily_world = -2;
constexpr int reserve_world = -5;

WorldLevelDefinitions numbered_levels(const std::filesystem::path& folder, int count) {
    WorldLevelDefinitions world;
    // File names count from 1 but indices from 0: level 0 is 01.txt.
    for (int number = 1; number <= count; ++number) {
        world.levelDefinitions.push_back({.levelAsset = folder / fmt::format("{:02}.txt", number)});
    }
    return world;
}

void describe(WorldLevelDefinitions& world, const nlohmann::json& description) {
    std::vector<std::string> names;
    read_fields(description,
                {{"levelProgressNeededForUnlock", &world.levelProgressNeededForUnlock}, {"levels", &names}});
    // Fits the names to the levels already laid out: surplus names are dropped and missing ones
    // become empty. The levels must therefore be in place before this call.
    names.resize(world.levelDefinitions.size());
    for (std::size_t level = 0; level < names.size(); ++level) {
        world.levelDefinitions[level].levelName = std::move(names[level]);
    }
}

std::optional<std::string> level_text(const WorldLevelDefinitions* world, int level) {
    // A null world is allowed, so callers can pass on the result of entry_at unchecked.
    const IndividualMainGameLevelEntry* entry = world ? entry_at(world->levelDefinitions, level) : nullptr;
    return entry ? entry->text() : std::nullopt;
}

} // namespace

void load_world_definitions(const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / "worlds.json";
    // A missing or broken index ends up as an empty list of descriptions. The worlds are still
    // laid out below, with no names and a threshold of 0. The span points into `document`, which
    // must outlive it.
    const nlohmann::json document = parse_json(read_file(index).value_or(""));
    const std::span<const nlohmann::json> descriptions = array_member(document, "worlds");
    if (descriptions.size() != worldData.size()) {
        spdlog::error("{} does not describe {} worlds", index.string(), worldData.size());
    }

    for (int slot = 0; slot < world_count; ++slot) {
        worldData[slot] =
            numbered_levels(folder / fmt::format("world-{}", slot), GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD);
        if (const nlohmann::json* description = entry_at(descriptions, slot)) {
            describe(worldData[slot], *description);
        }
    }
    for (int tier = 0; tier < daily_set_count; ++tier) {
        dailyWorldData[tier] = numbered_levels(folder / fmt::format("daily-{}", tier), levels_per_daily_set);
    }
    reserveWorldData.front() = numbered_levels(folder / "reserve", 1);
}

int current_world_or_first() {
    // Covers -1, the value before a choice, as well as an index past the table.
    return entry_at(worldData, currentWorldIndex) ? currentWorldIndex : 0;
}

int GetNumberOfWorlds() {
    return world_count;
}

int GetNumberOfLevelsInWorld(int worldIndex) {
    const WorldLevelDefinitions* world = entry_at(worldData, worldIndex);
    return world ? static_cast<int>(world->levelDefinitions.size()) : 0;
}

std::optional<std::string> GetFileForLevel(int worldIndex, int levelIndex) {
    if (worldIndex >= 0) {
        return level_text(entry_at(worldData, worldIndex), levelIndex);
    }
    // Tested before the daily sets, whose formula would turn -5 into 3, past their last index.
    if (worldIndex == reserve_world) {
        return level_text(&reserveWorldData.front(), levelIndex);
    }
    // Turns -2, -3 and -4 into 0, 1 and 2. For -1 the result is -1, which has no entry.
    return level_text(entry_at(dailyWorldData, first_daily_world - worldIndex), levelIndex);
}

std::optional<std::string> GetLevelData() {
    return level_text(entry_at(worldData, currentWorldIndex), currentLvlIndex);
}

std::optional<std::string> GetDailyLevelData() {
    // current_daily_world is a plain index into the daily table, not one of the negative numbers
    // that GetFileForLevel takes.
    return level_text(entry_at(dailyWorldData, current_daily_world), current_daily_level);
}

} // namespace SaveDataManager
} // namespace zuv
