/*
 * Switches between recording and playing a developer's tap list; turning either on turns the other
 * off.
 */
#include "core/solutions/developer_taps.h"

#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"

namespace zuv::Solution_Manager {
void record_live_taps_for_dev() {
    recording_maunal_taps = !recording_maunal_taps;
    playing_maunal_taps = false;
}

void play_live_taps_for_dev() {
    GameManager* game = GameManager::find();
    recording_maunal_taps = false;
    // Without a game nothing plays, and a second call only stops, with no reset.
    playing_maunal_taps = game && !playing_maunal_taps;
    if (playing_maunal_taps) {
        game->Reset();
    }
}

} // namespace zuv::Solution_Manager
