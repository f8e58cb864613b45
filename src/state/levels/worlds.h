#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zuv {

inline constexpr int world_count = 10;
inline constexpr int daily_set_count = 3;
inline constexpr int levels_per_daily_set = 31;

/// One shipped level.
struct IndividualMainGameLevelEntry {
    std::string levelName;
    std::filesystem::path levelAsset;

    /// Reads the level text. Nothing, with an error in the log, if the file is missing.
    std::optional<std::string> text() const;

    // These four speak of the level that is loaded, not of this entry's own text.
    static int taps_target();
    /// In seconds.
    static float time_target();
    static bool GetTapsComplete(int taps);
    static bool GetTimeComplete(float seconds);
};

struct WorldLevelDefinitions {
    /// The carousel opens the world once this many built-in levels are completed.
    int levelProgressNeededForUnlock = 0;
    /// In play order.
    std::vector<IndividualMainGameLevelEntry> levelDefinitions;
};

namespace SaveDataManager {

/// The shipped levels, filled at start-up. The built-in worlds stand in the order of their save slots.
inline std::array<WorldLevelDefinitions, world_count> worldData;
inline std::array<WorldLevelDefinitions, daily_set_count> dailyWorldData;
inline std::array<WorldLevelDefinitions, 1> reserveWorldData;

/// The chosen built-in level; -1 until one is chosen.
inline int currentWorldIndex = -1;
inline int currentLvlIndex = -1;

/// Lays out the three tables over a folder like data/levels/, and takes names and thresholds from its worlds.json.
void load_world_definitions(const std::filesystem::path& folder);

/// The world whose colours and sounds apply: the chosen one, or world 0 while there is none.
int current_world_or_first();

int GetNumberOfWorlds();
/// 0 for a world that does not exist.
int GetNumberOfLevelsInWorld(int worldIndex);

/// Worlds from 0 are built in, -2 to -4 are the daily sets and -5 is the reserve. Nothing if there is no such level.
std::optional<std::string> GetFileForLevel(int worldIndex, int levelIndex);
/// The text of the chosen built-in level.
std::optional<std::string> GetLevelData();
/// The text of today's daily level.
std::optional<std::string> GetDailyLevelData();

} // namespace SaveDataManager
} // namespace zuv
