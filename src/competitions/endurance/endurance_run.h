#pragma once

/// The endurance run: the competition's nine levels played one after another, where a death after the first level
/// sends the player back to the first. Its result is the furthest level reached, kept in the saved competition
/// progress (state/store/competition_run.h) and sent to the leaderboard whenever it grows.
namespace zuv::FOCUS_first_to_finish {

/// Starts a run at its first level, and starts it again after a death: the nine level files are fetched unless they
/// are kept already, then the first level opens. A competition whose list is short of levels is refused with a
/// notice.
void start_first_to_finish();
/// Copies the run's level at the current place into the current community level.
void update_level_data();
/// Leaving a run's pause or results screen: after a new furthest level, while the endurance page is shown, its
/// leaderboard is fetched again and the pop-up closes when it has come. False when there is nothing to fetch.
bool refresh_page_on_leaving();

} // namespace zuv::FOCUS_first_to_finish
