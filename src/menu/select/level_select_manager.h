#pragma once

#include "ui/screens/screen_zoom.h"

namespace zuv {

/// The levels of one world in a snapping carousel; a press of an unlocked one plays it offline.
class LevelSelectManager : public PreGameUIScreen {
public:
    /// The chosen world, from 0.
    static inline int WORLD_INDEX = 0;
    /// Levels with an index below this show unlocked whatever the progress: a debug aid that settings step.
    static inline int MINIMUM_LEVEL_UNLOCK_VALUE = 0;
};

} // namespace zuv
