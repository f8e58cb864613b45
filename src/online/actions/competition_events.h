#pragma once

/// The competition's events: the title holder's touch and the title itself, which competition runs, the rewards
/// waiting to be collected, and the two leaderboards.
namespace zuv::GameServiceManager {

/// Where the competition index is asked for.
enum class OlympusIndexAsk {
    community_start = 1,
    competition_wheel = 2, ///< also fetches the competition's data, and the rewards of an account with a password
};

/// The title holder chooses the current level for today's touch.
void on_touched_selected();
/// Buys the title at the price of now, in deltas, paid only when it is granted.
void on_goo_selected();
/// Asks which competition runs, while logged in and the service can be reached; `type` is an `OlympusIndexAsk`.
void get_current_olympus_index(int type);
/// Collects the deltas that finished competitions have paid the player.
void collect_deltas_from_GS();
/// A new best total of the speedrun, in seconds.
void on_speedrun_completed_new_total(int speedrun_num, float completed_time);
/// A further level reached in the endurance run, 1 to 9.
void on_first_to_finish_completed(int first_to_finish_num, int furthest_level);

} // namespace zuv::GameServiceManager
