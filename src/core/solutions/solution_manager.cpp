/*
 * Keeps the mode flags that decide which tick list drives an attempt and whether its taps are
 * written down. Every change of mode clears all four flags first, so two never stay on together.
 * `is_tap_due` then reads the list that the flags select, while `record` stores taps only in
 * recording mode.
 */
#include "core/solutions/solution_manager.h"

#include "core/ports/interface_ports.h"
#include "core/rules/playback.h"
#include "core/solutions/developer_taps.h"
#include "core/status/test_play.h"

#include <span>

namespace zuv::Solution_Manager {
namespace {

using SolutionText = PausePort::SolutionText;

void switch_all_off() {
    solution_recording = solution_playback_taps = solution_playback_time = solution_show_replay = false;
}

void switch_to(bool& mode) {
    // `mode` is itself one of the four flags, so clearing after setting it would wipe it.
    switch_all_off();
    mode = true;
}

/// Only one list can play, because the attempt has one place in it.
std::span<const int> scripted_taps() {
    // The first match wins: verification outranks every playback, and the developer's list plays
    // only when no solution or replay is on.
    if (GlobalSettings::VERIFYING_LEVELS) {
        return ultimate_verification::taps_solution_verification;
    }
    if (solution_playback_taps) {
        return solution_array_taps_;
    }
    if (solution_playback_time) {
        return solution_array_time_;
    }
    if (solution_show_replay) {
        return live_taps_recorded_;
    }
    if (playing_maunal_taps) {
        return live_taps_recorded_for_dev;
    }
    return driven_taps;
}

} // namespace

void load_solutions(const Level& level) {
    switch_all_off();
    solution_available = level.has_solutions();
    same_solutions = solution_available && level.same_solutions();
    // A level without solutions gets blank lists, so the ticks of the level before cannot linger.
    solution_array_taps_ = solution_available ? level.solution(SolutionKind::taps) : TapList{};
    solution_array_time_ = solution_available ? level.solution(SolutionKind::time) : TapList{};
    if (!solution_available) {
        ports::pause_screen->hide_solutions();
    }
}

void start_recording() {
    switch_to(solution_recording);
    live_taps_recorded_ = {};
}

void show_taps_solution() {
    switch_to(solution_playback_taps);
    ports::pause_screen->show_solution_text(SolutionText::taps);
}

void show_time_solution() {
    switch_to(solution_playback_time);
    ports::pause_screen->show_solution_text(SolutionText::time);
}

void show_taps_and_time_solution() {
    // Plays the same list as `show_time_solution`; only the text differs.
    switch_to(solution_playback_time);
    ports::pause_screen->show_solution_text(SolutionText::taps_and_time);
}

void show_replay() {
    switch_to(solution_show_replay);
}

void solution_states_inactive() {
    switch_all_off();
    ports::pause_screen->show_solution_text(SolutionText::none);
}

bool is_playing_back() {
    // Verification, developer and driven lists do not count as playback here.
    return solution_playback_taps || solution_playback_time || solution_show_replay;
}

bool is_tap_due(const Attempt& attempt) {
    return attempt.is_tap_due(scripted_taps());
}

void record(const TapMadeEvent& tap) {
    if (!solution_recording) {
        return;
    }
    record_tap(live_taps_recorded_, tap);
    // The developer's list has 40 places, so index 39 is the last one copied; later taps reach
    // only the main recording.
    if (recording_maunal_taps && tap.solution_index < std::ssize(live_taps_recorded_for_dev)) {
        live_taps_recorded_for_dev[tap.solution_index] = tap.tick;
    }
}

} // namespace zuv::Solution_Manager
