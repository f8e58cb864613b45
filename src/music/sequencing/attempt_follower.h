#pragma once

#include "engine/scene/object.h"

namespace zuv {

/// Knows whether an attempt is under way: from its start to the next reset, except while paused.
class AttemptFollower : private Object {
public:
    AttemptFollower();

    bool under_way() const { return gameStarted_ && !gamePaused_; }
    bool paused() const { return gamePaused_; }

private:
    bool gameStarted_ = false;
    bool gamePaused_ = false;
};

} // namespace zuv
