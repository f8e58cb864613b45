/*
 * Reads the figures from the attempt of the player in the scene at each call and stores nothing.
 */
#include "core/game/score.h"

#include "core/player/player_controller.h"

#include <algorithm>

namespace zuv::ScoreManager {

int TapsCompleted() {
    const PlayerController* player = PlayerController::find();
    return player ? player->attempt().taps() : 0;
}

int ticks() {
    // That is 359,900 ticks, or 59 minutes and 59 seconds.
    constexpr int longest = 3599 * steps_per_second;
    const PlayerController* player = PlayerController::find();
    return player ? std::min(player->attempt().tick(), longest) : 0;
}

float Timer() {
    return static_cast<float>(ticks()) / steps_per_second;
}

} // namespace zuv::ScoreManager
