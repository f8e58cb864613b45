#pragma once

namespace zuv {

/// Where the level of the game scene comes from.
enum class GAMEMODE {
    OFFLINE = 0,      ///< A level of a built-in world, or a daily level.
    ONLINE = 1,       ///< A community level, also in a competition run.
    LEVEL_EDITOR = 2, ///< The editor's test play.
};

} // namespace zuv
