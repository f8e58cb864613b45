#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The settings that the service can change without a new build. Read them where they are needed, so that an answer
/// takes effect at once. Their keys and defaults are the table in remote_variables.cpp; a numbered family of keys is
/// an array from 0.
namespace zuv::RemoteVariables {

/// Absent when the last answer lacked it, and then equal to no name.
using Text = std::optional<std::string>;

/// Whether a remote name is this one: a name never sent, or an empty one, is nobody's.
bool names(const Text& remote, std::string_view name);
bool names_any(std::span<const Text> remote, std::string_view name);

// Prices.

inline std::array<int, 30> UNLOCK_WORLD_COSTS{};
inline std::array<int, 10> UNLOCK_WORLD_ONLINE_COSTS{};
/// By price group (`GlobalSettings::get_background_cost`).
inline std::array<int, 30> BACKGROUND_COSTS{};
/// By button of the editor's palette.
inline std::array<int, 30> SPECIAL_PLATFORMS_COSTS{};
inline int CANVAS_SIZE_MEDIUM_COST = 0;
inline int CANVAS_SIZE_LARGE_COST = 0;
inline int SOLUTIONS_COST = 0;
inline int SKIP_LEVEL_COST = 0;
inline int PROMOTED_LEVEL_COST_MY = 0;
inline int PROMOTED_LEVEL_COST_OTHER = 0;

// Rewards in bits.

/// Entry 0 is the reward of an advert.
inline std::array<int, 10> NUMBER_COINS{};
inline int FIRST_WIN_COIN_REWARD = 0;
inline int FIRST_WIN_COIN_REWARD_ONLINE_EASY = 0;
inline int FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM = 0;
inline int FIRST_WIN_COIN_REWARD_ONLINE_HARD = 0;
inline int FIRST_WIN_COIN_REWARD_ONLINE_HARDER = 0;
inline int FIRST_WIN_COIN_REWARD_ONLINE_EXTREME = 0;
inline int DAILY_WIN_COIN_REWARD = 0;
inline int WORLD_COMPLETE_REWARD = 0;
/// By tier.
inline std::array<int, 5> ACHIEVEMENT_COIN_REWARD{};
inline int CONVERT_MULTIPLIER_LIKES = 0;
inline int CONVERT_MULTIPLIER_DELTAS = 0;

// Rewards in deltas.

/// By rank.
inline std::array<int, 10> FOCUS_REWARD{};
inline int FOCUS_REWARD_speedrun_training = 0;
inline int FOCUS_REWARD_endurance_training = 0;
inline int FOCUS_REWARD_collection = 0;

// The community.

/// The difficulties at which the bands begin.
inline int ONLINE_LEVEL_MEDIUM_THRESHOLD = 0;
inline int ONLINE_LEVEL_HARD_THRESHOLD = 0;
inline int ONLINE_LEVEL_HARDER_THRESHOLD = 0;
inline int ONLINE_LEVEL_EXTREME_THRESHOLD = 0;
inline int CREATOR_HIGH_QUALITY_THRESHOLD = 0;
inline int CREATOR_HIGH_QUALITY_THRESHOLD_2 = 0;
/// How many level starts one run of the game reports.
inline int ULTIMATE_RECORD_STARTED_THRESHOLD = 0;
/// The upload window, and the uploads allowed in it.
inline int SPAM_LIMIT_MINS = 0;
inline int SPAM_LIMIT_LEVELS = 0;
inline int PROMOTED_LEVEL_DAYS = 0;
inline int PROMOTED_LEVEL_COOLDOWN_HOURS = 0;
inline std::array<Text, 5> BANNED_PROMOTER;
/// Nobody may promote a level.
inline bool BAN_ANDROID_PROMOTERS = false;
inline int CURRENT_VERIFICATION_VERSION = 0;

// Names and messages.

inline std::array<Text, 5> WINNER;
inline std::array<Text, 2> DISCORD_WINNER;
inline std::array<Text, 2> DISCORD_WINNER_LEVEL;
inline std::array<Text, 2> DISCORD_WINNER_LEVEL_CREATOR;
/// Who is shown the message; "ALL_THE_PLAYERS" in the first means everyone.
inline std::array<Text, 3> PRIVATE_MESSAGE_PLAYER_NAME;
inline Text PRIVATE_MESSAGE_1;

// The title. These three have no defaults here: the last answer's values are kept in the preferences.

inline Text GOD_OF_OLYMPUS;
inline int GOD_OF_OLYMPUS_TOUCHES = 0;
/// In deltas.
inline int GOD_OF_OLYMPUS_COST = 0;

// Pacing and editions.

inline int SECS_BETWEEN_ADS = 0;
inline int LVLS_BEFORE_ADS_HALF = 0;
inline int LVLS_BEFORE_ADS_FULL = 0;
inline int SECS_BETWEEN_SKIP_ADS_REFRESH = 0;
inline int SECS_BETWEEN_DAILY_REFRESH = 0;
/// The newest version of the game; 0 until an answer has come.
inline float CURRENT_GAME_VERSION = 0;
/// 1 when the desktop edition may be offered.
inline int STEAM_AVAILABLE = 0;
inline bool EVENT_ACTIVE = true;

void set_default_values();
/// Applies a settings object key by key. At a number that is missing it stops, logs that and returns false.
bool set_all_remote_variables(const nlohmann::ordered_json& settings);
/// Applies the script data of the service's answer to "GET_REMOTE_VARIABLES".
bool apply_answer(const nlohmann::ordered_json& script_data);

} // namespace zuv::RemoteVariables

namespace zuv::LIVE_EVENTS {

inline bool check_if_live_event_active() {
    return RemoteVariables::EVENT_ACTIVE;
}

} // namespace zuv::LIVE_EVENTS
