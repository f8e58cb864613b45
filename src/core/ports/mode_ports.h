#pragma once

#include "core/ports/port.h"

#include <limits>

// What play asks of the features behind its special modes. Each is called only while its mode is on
// (core/status/play_modes.h).

namespace zuv {

struct DailyPort {
    virtual ~DailyPort() = default;

    /// Take the challenge and its multipliers from the editor's test level.
    virtual void load_editor_challenge() {}
    /// Every frame: show the progress towards the target, and kill the player who has exceeded a limit.
    virtual void show_progress() {}
    /// The coins that complete a challenge for bits.
    virtual int target_coins() { return std::numeric_limits<int>::max(); }
};

struct CompetitionPort {
    /// What the clock over the level is compared with.
    enum class Race { speedrun, practice };

    virtual ~CompetitionPort() = default;

    /// At every reset: fetch the best time.
    virtual void load_best_time(Race) {}
    /// Every frame of play: show the current and the best time, coloured by which is ahead.
    virtual void show_running_time(Race) {}
    virtual void show_final_time(Race) {}
    /// At a death: put the clock's text and colours back.
    virtual void reset_time_texts() {}
    /// After a death in a speedrun: add the try's time to the level's.
    virtual void count_failed_try() {}
    /// Close the pop-ups and start the endurance run again from its first level.
    virtual void restart_endurance() {}
    /// The speedrun's new best total, in seconds, goes to its leaderboard.
    virtual void best_total_reached(float /*seconds*/) {}
    /// The endurance run's new furthest level goes to its leaderboard.
    virtual void furthest_level_reached(int /*level*/) {}
};

struct CommunityPort {
    virtual ~CommunityPort() = default;

    /// Tell the service that the player has begun somebody's level.
    virtual void report_level_started() {}
};

/// The run that measures a level's difficulty.
struct VerificationPort {
    virtual ~VerificationPort() = default;

    virtual void prepare_next_try() {}
    /// A death that is still being counted down does not count.
    virtual void last_coin_collected() {}
    /// A restart of the player's own (the pause's retry or solutions, the retry key) cuts the try under way, which
    /// the run cannot count either way: the run ends.
    virtual void player_restarts() {}
};

namespace ports {

inline Port<DailyPort> daily;
inline Port<CompetitionPort> competitions;
inline Port<CommunityPort> community;
inline Port<VerificationPort> verification;

} // namespace ports
} // namespace zuv
