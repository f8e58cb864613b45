#pragma once

#include "ui/screens/screen_zoom.h"

namespace zuv {

/// The worlds in a snapping carousel; a press of an unlocked one opens its levels.
class WorldSelectManager : public PreGameUIScreen {
public:
    /// Worlds with an index up to this show unlocked whatever the progress: a debug aid that settings step.
    static inline int MINIMUM_WORLD_UNLOCK_VALUE = 0;
};

} // namespace zuv
