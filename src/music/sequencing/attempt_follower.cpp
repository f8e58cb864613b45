/*
 * Turns three events into two flags. A reset clears the pause as well, so that the next attempt
 * does not begin paused.
 */
#include "music/sequencing/attempt_follower.h"

#include "core/events/events.h"
#include "engine/scene/events.h"

namespace zuv {

AttemptFollower::AttemptFollower() {
    EventsManager::AddListener<GameStartEvent>(*this, [this] { gameStarted_ = true; });
    EventsManager::AddListener<PauseEvent>(*this, [this](const PauseEvent& event) { gamePaused_ = event.paused; });
    EventsManager::AddListener<ResetEvent>(*this, [this] { gameStarted_ = gamePaused_ = false; });
}

} // namespace zuv
