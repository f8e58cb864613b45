#pragma once

// The special ways in which a level can be played. The features that own them keep these up to date.

namespace zuv::DAILY_challenges {

/// The codes of a level's daily options. Any other value sets no condition.
enum class ChallengeType { none = 0, taps = 1, time = 2, bits = 3 };

/// The level is played as a daily challenge: today's, or one that is being tried out in the editor.
inline bool daily_challenge_gamemode = false;
inline ChallengeType challenge_type = ChallengeType::none;

} // namespace zuv::DAILY_challenges

namespace zuv::FOCUS_main {

/// A competition run of either kind is being played.
inline bool FOCUS_sequential_active = false;
/// The place of the level in the run, from 0.
inline int current_level_number = 0;

} // namespace zuv::FOCUS_main

namespace zuv::FOCUS_speedrun {

inline bool SPEEDRUN_ACTIVE = false;

} // namespace zuv::FOCUS_speedrun

namespace zuv::FOCUS_first_to_finish {

/// An endurance run is being played.
inline bool FIRST_TO_FINISH_ACTIVE = false;

} // namespace zuv::FOCUS_first_to_finish

namespace zuv::Explore_Manager {

/// The community level being played is the player's own.
inline bool my_level = false;
/// Starts of the community level that have been reported to the service.
inline int times_level_started_ulti_cap = 0;
/// The like that the player has given (1) or taken back (-1) for the level being played, and that is still to be
/// sent to the service; 0 for none.
inline int temp_likes_for_menu = 0;

} // namespace zuv::Explore_Manager

namespace zuv::PauseManager {

/// From the opening of the pause pop-up to its closing.
inline bool game_paused = false;

} // namespace zuv::PauseManager
