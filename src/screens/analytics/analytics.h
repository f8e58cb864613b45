#pragma once

#include <map>
#include <string>

/// The analytics hook: the game names what happened, and the hook forwards nothing anywhere. It only notes the event
/// in the debug log, so that a developer can follow what would be counted.
namespace zuv::AnalyticsManager {

enum class ANALYTIC_ID {
    OFFLINE_WORLD_SELECT_ENTERED = 0,
    PLAY_level_started = 1,
    PLAY_level_retryed = 2,
    PLAY_level_exited = 3,
    PLAY_level_shared = 4,
    PLAY_player_died = 5,
    PLAY_level_difficulty = 6,
    // One for each world; the results count on them following each other.
    PLAY_level_completed_world_01 = 7,
    PLAY_level_completed_world_02 = 8,
    PLAY_level_completed_world_03 = 9,
    PLAY_level_completed_world_04 = 10,
    PLAY_level_completed_world_05 = 11,
    PLAY_level_completed_world_06 = 12,
    PLAY_level_completed_world_07 = 13,
    PLAY_level_completed_world_08 = 14,
    PLAY_level_completed_world_09 = 15,
    PLAY_level_completed_world_10 = 16,
    DAILY_level_completed = 17,
    EXPLORE_level_started = 18,
    EXPLORE_level_completed = 19,
    EXPLORE_level_retryed = 20,
    EXPLORE_level_shared = 21,
    EXPLORE_rate_level = 22,
    EXPLORE_player_died = 23,
    EXPLORE_search_pressed = 24,
    PAUSE_play_retryed = 25,
    PAUSE_play_exit = 26,
    MENU_type_entered = 27,
    EDITOR_play = 28,
    EDITOR_level_complete = 29,
    EDITOR_save = 30,
    EDITOR_load = 31,
    EDITOR_options = 32,
    EDITOR_pencil = 33,
    EDITOR_eraser = 34,
    EDITOR_upload = 35,
    EDITOR_upload_confirm = 36,
    EDITOR_share_image = 37,
    EDITOR_player_died = 38,
    UNLOCK_query = 39,
    UNLOCK_confirm = 40,
    UNLOCK_not_enough_coins = 41,
    TUTORIALS_go_to_unlock_world = 42,
    TUTORIALS_go_to_press_explore = 43,
    TUTORIALS_go_to_press_create = 44,
    SHOP_convert_coins = 45,
    // 46 and 47 carry no event.
    ADS_interstitial = 48,
    ADS_reward_get_coins = 49,
    ADS_reward_show_taps_solution = 50,
    ADS_reward_show_time_solution = 51,
    ADS_reward_skip_level = 52,
    ADS_reward_double_world_coins = 53,
    FRIENDS_added_friend = 54,
    TEXT_language = 55,
    SOLUTION_unlocked = 56,
};

using Parameters = std::map<std::string, std::string>;

void SendEvent(ANALYTIC_ID id, const Parameters& parameters = {});

/// "world - level", both counted from 1: the value of `level_number`.
std::string level_number();

} // namespace zuv::AnalyticsManager
