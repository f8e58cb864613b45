#include "core/solutions/developer_taps.h"

#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"

#include <algorithm>

namespace zuv::Solution_Manager {
namespace {

void copy_to_manual(const TapList& solution) {
    std::copy_n(solution.begin(), live_taps_recorded_for_dev.size(), live_taps_recorded_for_dev.begin());
}

} // namespace

void record_live_taps_for_dev() {
    recording_maunal_taps = !recording_maunal_taps;
    playing_maunal_taps = false;
}

void play_live_taps_for_dev() {
    GameManager* game = GameManager::find();
    recording_maunal_taps = false;
    playing_maunal_taps = game && !playing_maunal_taps;
    if (playing_maunal_taps) {
        game->Reset();
    }
}

void copy_taps_solution_to_manual() {
    copy_to_manual(solution_array_taps_);
}

void copy_time_solution_to_manual() {
    copy_to_manual(solution_array_time_);
}

const char* manual_solution_state() {
    if (playing_maunal_taps) {
        return "playing taps";
    }
    return recording_maunal_taps ? "recording taps" : "inactive";
}

} // namespace zuv::Solution_Manager
