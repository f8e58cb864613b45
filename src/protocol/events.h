/*
 * Names log-event requests as inline constexpr string views, so that one definition serves the
 * source files that include it and nothing is built at run time. A code is plain text: its case,
 * its abbreviations and a suffix such as _2 belong to it, and a constant's name may differ from
 * its string. The community section codes are gathered by section number into the table in
 * sections.h, so a change of string here reaches that table by itself.
 */
#pragma once

#include <string_view>

/// The event codes of log-event requests, as the game sends them and the service answers them.
namespace zuv::protocol::event {

using Code = std::string_view;

// Account
inline constexpr Code set_password = "set_password";

// Cloud save
inline constexpr Code cloud_upload_increment = "Req_cloud_upload_increment_2";
inline constexpr Code cloud_num_online_completed = "Req_num_online_lvls_completed";
// The strings of these uploads follow no common pattern: completed online levels go under
// upload_cloud_data_2, offline ones under upload_cloud_data_offline_completed. One cannot be built
// from another.
inline constexpr Code cloud_upload_online_completed = "upload_cloud_data_2";
inline constexpr Code cloud_upload_online_unlocked = "upload_cloud_unlocked_online";
inline constexpr Code cloud_upload_offline_completed = "upload_cloud_data_offline_completed";
inline constexpr Code cloud_upload_general_data = "upload_cloud_save_general_data";
inline constexpr Code cloud_upload_individual_unlocked = "upload_unlocked_online_individual";
inline constexpr Code cloud_set_to_activated = "cloud_save_set_to_activated";
inline constexpr Code cloud_download = "download_cloud_data";

// Community sections, in the order of their section numbers (`section_codes` below)
inline constexpr Code new_levels = "NewLvls";
inline constexpr Code promoted_levels = "Promoted_lvls";
inline constexpr Code top_levels_auto = "TopLvls_auto";
// Section 3, between auto and medium. Its list comes back under "topLevels_2", the entry at the
// same place in section_keys.
inline constexpr Code top_levels = "TopLvls_2";
inline constexpr Code top_levels_medium = "TopLvls_med";
inline constexpr Code top_levels_hard = "TopLvls_hard";
inline constexpr Code top_levels_harder = "TopLvls_harder";
inline constexpr Code top_levels_extreme = "TopLvls_extreme";
inline constexpr Code trending_levels = "TrendLvls";
inline constexpr Code top_players = "Top_Players";
inline constexpr Code my_player_info = "My_Player_Info";
inline constexpr Code new_pro_levels = "New_Pro_Levels";
inline constexpr Code top_creators = "Top_Creators";
inline constexpr Code following_creators = "Following_Creators";
inline constexpr Code search_level_name = "Search_for_level_name";
// Section 15, which ONLINE_LEVEL_MODE calls FRIENDS; its list comes back under "search_names".
inline constexpr Code search_creator_name = "Search_for_creator_name";
inline constexpr Code search_reported = "Search_for_reported";
inline constexpr Code check_creator_exists = "Check_Creator_Exists";
// One code serves many kinds of search: SEARCH_TYPE and SEARCH_SORT in sections.h number them, so
// a new kind needs no new code here.
inline constexpr Code search_all = "SEARCH_ALL";
inline constexpr Code speedrun_data = "FOCUS_speedrun_data";
inline constexpr Code speedrun_levels = "FOCUS_speedrun_levels";
inline constexpr Code first_to_finish_data = "FOCUS_first_to_finish_data";
inline constexpr Code first_to_finish_levels = "FOCUS_first_to_finish_levels";
inline constexpr Code collection_levels = "FOCUS_collection_levels";
inline constexpr Code touched_levels = "FOCUS_touched";

// Community actions
inline constexpr Code rate = "RateEvt_3";
inline constexpr Code promote = "set_promoted_level";
inline constexpr Code set_touched = "set_touched_level";
inline constexpr Code set_title_holder = "set_to_god_of_olympus";
inline constexpr Code follow = "follow_add_to_creator";
// The event's string is shortened to times_plyd, while the level record's field of the same
// constant name, key::times_played, is "timesPlayed".
inline constexpr Code times_played = "times_plyd";
inline constexpr Code update_level_data = "update_lvl_data_NEW_3";
inline constexpr Code times_started = "times_started";
inline constexpr Code report_level = "report_level";
inline constexpr Code set_reaction = "set_reaction";
inline constexpr Code delete_level = "DELETE_LEVEL";
inline constexpr Code level_ok = "LEVEL_NOT_OFFENSIVE";
inline constexpr Code update_creator_quality = "update_creator_quality_2";
inline constexpr Code level_count = "ReqLvlNum";
inline constexpr Code creator_count = "Req_Num_Creators";
inline constexpr Code new_uploads = "ReqLvls";
inline constexpr Code set_focus_status = "set_focus_status";
inline constexpr Code update_my_colour = "update_player_info_my_colour";
inline constexpr Code check_level_name = "check_level_name_exists";
// The words stand in another order than in key::num_promoted_lvls, which is "num_promoted_lvls".
inline constexpr Code promoted_count = "num_levels_promoted";

// Competitions
inline constexpr Code competition_index = "FOCUS_main_index";
// key::uncollected_deltas has the same constant name but the bare string. Code and Key are both
// string_view, so the compiler accepts either one in the other's place.
inline constexpr Code uncollected_deltas = "FOCUS_get_uncollected_deltas";
inline constexpr Code update_speedrun = "FOCUS_update_speedrun_leaderboard";
inline constexpr Code update_first_to_finish = "FOCUS_update_first_to_finish_leaderboard";

// Remote settings and the difficulty measurement
inline constexpr Code remote_settings = "GET_REMOTE_VARIABLES";
inline constexpr Code set_verified_value = "set_verified_value";

} // namespace zuv::protocol::event
