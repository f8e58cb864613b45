#pragma once

#include "core/level/global_settings.h"
#include "core/level/level_array.h"

#include <array>
#include <string>

// What the editor hands to the game scene.

namespace zuv::LevelEditorLevelGenerator {

/// The level being edited, with its cells as they are drawn on the turned disc. The results of a test play write its
/// targets and solutions into it.
inline std::array<int, GlobalSettings::main_array_length> levelArray{};
/// The level of a test play: the edited level with the disc's turn folded into its cells.
inline std::array<int, GlobalSettings::main_array_length> testing_level_array{};
/// The name that the player gave it; empty for none yet.
inline std::string currentLevelName;
/// The daily option, 0 to 2, that the editor tries the level out as.
inline int daily_challenge_option = 0;
/// The level under test holds only coin cells. The upload warns once about it, then lets such a level go.
inline bool contains_only_bits = false;

} // namespace zuv::LevelEditorLevelGenerator

namespace zuv::ultimate_verification {

/// The taps that are played while a level's difficulty is measured (`GlobalSettings::VERIFYING_LEVELS`).
inline TapList taps_solution_verification{};

} // namespace zuv::ultimate_verification
