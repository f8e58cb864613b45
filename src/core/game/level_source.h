#pragma once

#include "core/game/game_mode.h"
#include "core/level/level.h"

#include <optional>

namespace zuv {

/// The level that a game mode points to: the chosen built-in level or today's daily one, the downloaded one, or the
/// editor's. Nothing, with an error in the log, if it cannot be read.
std::optional<Level> load_level(GAMEMODE mode);

} // namespace zuv
