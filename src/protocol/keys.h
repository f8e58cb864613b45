/*
 * Spells the JSON names that requests and answers use, grouped by the record they belong to. Key
 * is an alias of string_view, not a type of its own, so the compiler does not notice a key used in
 * the wrong record. Several names differ in nothing but case or word order, and JSON names are
 * case-sensitive, so take the constant from the group of the record at hand. The names under which
 * the community sections' lists arrive are not here but in section_keys, in sections.h.
 */
#pragma once

#include <string_view>

/// Attribute names of log events and keys of their answers' script data.
namespace zuv::protocol::key {

using Key = std::string_view;

// Attributes
inline constexpr Key new_password = "new_password";
inline constexpr Key encrypted_password = "encrypted_password";
inline constexpr Key change_password = "change_password";
inline constexpr Key current_bits = "current_bits";
inline constexpr Key current_upload_number_local = "current_upload_number_local";
inline constexpr Key local_level_num_completed = "local_level_num_completed";
inline constexpr Key player_name = "player_name";
// The _1 is part of the name and belongs to this string alone; unlocked_online_levels has no such
// ending.
inline constexpr Key completed_online_levels = "completed_online_levels_1";
inline constexpr Key unlocked_online_levels = "unlocked_online_levels";
inline constexpr Key saved_data = "saved_data";
inline constexpr Key type = "type";
// Ends in a capital ID, whereas upload_record_id below and request::upload_id are "uploadId". The
// two spellings are different JSON names.
inline constexpr Key upload_id = "uploadID";
inline constexpr Key data_type = "data_type";
inline constexpr Key current_batch_num = "current_batch_num";
// The beginning of a name, not a whole one. The underscore at its end is included, so what follows
// is appended without another.
inline constexpr Key creator_name_prefix = "creator_name_";
inline constexpr Key level_name = "level_name";
inline constexpr Key report_threshold = "report_threshold";
inline constexpr Key name_to_check = "name_to_check";
// SEARCH_TYPE in sections.h numbers the kinds of search.
inline constexpr Key search_type = "search_type";
inline constexpr Key creator_id = "creator_ID";
inline constexpr Key creator_display_name = "creator_display_name";
inline constexpr Key difficulty_min = "difficulty_min";
inline constexpr Key difficulty_max = "difficulty_max";
inline constexpr Key sort_by_type = "sort_by_type";
inline constexpr Key level_id = "level_ID";
// A request says num_levels; the answer's number of levels has its own key, num_levels_answer,
// spelled "numLvls".
inline constexpr Key num_levels = "num_levels";
inline constexpr Key sort_direction = "sort_direction";
inline constexpr Key speedrun_num = "speedrun_num";
// Not the same name as first_to_finish_number below, whose string ends in the whole word "number".
inline constexpr Key first_to_finish_num = "first_to_finish_num";
// Differs from collection_number, "COLLECTION_NUM", in case alone.
inline constexpr Key collection_num = "collection_num";
inline constexpr Key direction = "direction";
inline constexpr Key operating_system = "operating_system";
inline constexpr Key add_or_remove = "add_or_remove";
inline constexpr Key player_to_add_to = "player_to_add_to";
// The attributes put "completed" first; the level records turn the words round, as time_completed
// and taps_completed.
inline constexpr Key completed_time = "completed_time";
inline constexpr Key completed_taps = "completed_taps";
inline constexpr Key best_time = "best_time";
inline constexpr Key best_taps = "best_taps";
inline constexpr Key current_rating = "current_rating";
inline constexpr Key taps_unlocked = "taps_unlocked";
inline constexpr Key time_unlocked = "time_unlocked";
inline constexpr Key level_type = "level_type";
// Spelled in small letters, unlike level_id with its "level_ID". A reaction's attribute therefore
// needs this constant, and the other would give a different field.
inline constexpr Key reaction_level_id = "level_id";
inline constexpr Key emoji_int = "emoji_int";
inline constexpr Key creator_num_levels_uploaded = "creator_num_levels_uploaded";
inline constexpr Key creator_quality = "creator_quality";
inline constexpr Key new_colour_index = "new_colour_index";
inline constexpr Key speedrun_player_name = "speedrun_player_name";
inline constexpr Key speedrun_player_time = "speedrun_player_time";
inline constexpr Key first_to_finish_number = "first_to_finish_number";
inline constexpr Key first_to_finish_player_name = "first_to_finish_player_name";
inline constexpr Key furthest_level = "furthest_level";
inline constexpr Key focus_status = "focus_status";
inline constexpr Key verified = "verified";
inline constexpr Key verified_ver = "verified_ver";

// Answers
inline constexpr Key increment = "increment_of_last_cloud_data_upload";
inline constexpr Key activated = "ACTIVATED";
inline constexpr Key num_in_cloud = "num_online_levels_completed_in_cloud";
inline constexpr Key cloud_save_data = "cloud_save_data";
inline constexpr Key total_number_of_batches = "total_number_of_batches";
inline constexpr Key num_levels_answer = "numLvls";
inline constexpr Key num_creators = "num_creators";
inline constexpr Key focus_current_index_info = "focus_current_index_info";
inline constexpr Key main_index = "MAIN_INDEX";
inline constexpr Key next_update_timecode = "next_update_timecode";
inline constexpr Key next_comp_complete_timecode = "next_comp_complete_timecode";
inline constexpr Key previous_winners = "previous_winners";
inline constexpr Key previous_gods = "previous_gods";
inline constexpr Key uncollected_deltas = "uncollected_deltas";
inline constexpr Key number_levels_with_name = "number_levels_with_name";
inline constexpr Key num_promoted_lvls = "num_promoted_lvls";
inline constexpr Key remote_variables = "remote_variables_GS";
// The same string as uploaded_data in the level records: this constant is for an answer's list,
// the other for a record's field.
inline constexpr Key uploaded_data_list = "uploadedData";

// Level records
inline constexpr Key uploaded_data = "uploadedData";
inline constexpr Key record_player_name = "playerName";
// The underscore is part of the name, as in MongoDB documents, where _id is the primary key.
inline constexpr Key record_id = "_id";
inline constexpr Key ratings = "ratings";
inline constexpr Key times_played = "timesPlayed";
inline constexpr Key quality = "quality";
inline constexpr Key times_started = "timesStarted";
inline constexpr Key date = "date";
// The form of MongoDB Extended JSON, which wraps a date in an object whose member is named $date.
// The dollar sign must stay.
inline constexpr Key date_value = "$date";
inline constexpr Key completed_by = "completed_by";
inline constexpr Key liked_by = "liked_by";
inline constexpr Key player_names = "player_names";
inline constexpr Key time_completed = "time_completed";
inline constexpr Key time = "time";
inline constexpr Key taps_completed = "taps_completed";
inline constexpr Key taps = "taps";
inline constexpr Key reactions = "reactions";
inline constexpr Key emojis = "emojis";
inline constexpr Key num_times_retried = "num_times_retried";
inline constexpr Key focus = "focus";
inline constexpr Key tog = "tog";
inline constexpr Key reaction_mode = "reaction_mode";
inline constexpr Key difficulty = "difficulty";

// Upload data
inline constexpr Key upload_level_name = "levelName";
inline constexpr Key upload_record_id = "uploadId";
// The names count from 1 and the array from 0, so contains[2] is "contains3_explode" and the last,
// contains[6], is "contains7_fade". The length comes from the list itself, so a loop should take
// its bound from the array.
inline constexpr Key contains[] = {"contains1_bounce", "contains2_zoom",   "contains3_explode", "contains4_float",
                                   "contains5_warp",   "contains6_sticky", "contains7_fade"};
inline constexpr Key upload_taps = "upload_taps";
inline constexpr Key upload_time = "upload_time";
inline constexpr Key game_version = "gamer_ver";

// Creator, player and competition records
inline constexpr Key display_name = "display_name";
inline constexpr Key player_id = "player_id";
inline constexpr Key num_levels_uploaded = "num_levels_uploaded";
inline constexpr Key level_ids = "level_IDs";
// A creator without a level has protocol::no_rank, 9999999, as the value rather than a missing
// field. player_ranking does the same for a player who has completed no level.
inline constexpr Key creator_ranking = "creator_ranking";
inline constexpr Key creator_difficulty = "creator_difficulty";
inline constexpr Key creator_total_level_plays = "creator_total_level_plays";
inline constexpr Key my_colour = "my_colour";
inline constexpr Key player_ranking = "player_ranking";
inline constexpr Key followers = "followers";
inline constexpr Key follower_name = "follower_name";
inline constexpr Key creator_score = "creator_score";
inline constexpr Key player_score = "player_score";
inline constexpr Key creator_total_likes = "creator_total_likes";
// Runs from ultimate at 0 down to auto at 5, the opposite way to the top-level sections, which
// start with auto. An index taken from one order picks the wrong tier in the other.
inline constexpr Key levels_completed[] = {"levels_completed_ultimate", "levels_completed_harder",
                                           "levels_completed_hard",     "levels_completed_medium",
                                           "levels_completed_easy",     "levels_completed_auto"};
// Neither event::top_levels, "TopLvls_2", nor the section's answer key, "topLevels_2", but a field
// of its own.
inline constexpr Key top_levels = "top_levels";
inline constexpr Key speedrun_wins = "speedrun_wins";
inline constexpr Key endurance_wins = "endurance_wins";
inline constexpr Key num_days_goo = "num_days_goo";
// The string has a single c in its second word, and a lookup has to use exactly that.
inline constexpr Key blocked_account = "blocked_acount";
inline constexpr Key collection_number = "COLLECTION_NUM";

} // namespace zuv::protocol::key
