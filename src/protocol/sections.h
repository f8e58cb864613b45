/*
 * Ties each community section's number to the event code that asks for it and to the key its list
 * comes back under. Both tables are read with the same index: TRENDING is 8, so its request is
 * section_codes[8], "TrendLvls", and its list is under section_keys[8], "trendingLevels". The
 * searches of section 18 have numberings of their own, separate from the section numbers.
 */
#pragma once

#include "protocol/events.h"

#include <array>
#include <string_view>

namespace zuv::protocol {

/// A community data section. The numbers index `section_codes` and `section_keys`.
enum class ONLINE_LEVEL_MODE : int {
    NEW = 0,
    PROMOTED = 1,
    TOP_AUTO = 2,
    TOP = 3,
    TOP_MED = 4,
    TOP_HARD = 5,
    TOP_HARDER = 6,
    TOP_EXTREME = 7,
    TRENDING = 8,
    TOP_PLAYERS = 9,
    MY_PLAYER_INFO = 10,
    NEW_PRO = 11,
    TOP_CREATORS = 12,
    FOLLOWING = 13,
    SEARCHED_levels = 14,
    FRIENDS = 15,
    REPORTED = 16,
    CHECK_CREATOR_EXISTS = 17,
    SEARCH_ALL = 18,
    SPEEDRUN_DATA = 19,
    SPEEDRUN_LEVELS = 20,
    FIRST_TO_FINISH_DATA = 21,
    FIRST_TO_FINISH_LEVELS = 22,
    COLLECTION = 23,
    TOUCHED = 24,
    // The number of sections, not a section: as an index it lies one past the end of both tables.
    // A new section takes 25 and moves this to 26.
    MAX = 25,
};

// Sizes both tables. Too many entries do not compile, but too few do: std::array fills the rest
// with empty views, so a new section needs its entry in both.
inline constexpr int section_count = static_cast<int>(ONLINE_LEVEL_MODE::MAX);

/// The event code that asks for each section.
inline constexpr std::array<std::string_view, section_count> section_codes = {
    event::new_levels,           event::promoted_levels,        event::top_levels_auto,
    event::top_levels,           event::top_levels_medium,      event::top_levels_hard,
    event::top_levels_harder,    event::top_levels_extreme,     event::trending_levels,
    event::top_players,          event::my_player_info,         event::new_pro_levels,
    event::top_creators,         event::following_creators,     event::search_level_name,
    event::search_creator_name,  event::search_reported,        event::check_creator_exists,
    event::search_all,           event::speedrun_data,          event::speedrun_levels,
    event::first_to_finish_data, event::first_to_finish_levels, event::collection_levels,
    event::touched_levels,
};

/// The key under which an answer carries each section's list.
inline constexpr std::array<std::string_view, section_count> section_keys = {
    "newLevels",
    "promoted_lvls",
    "topLevels_auto",
    "topLevels_2",
    "topLevels_med",
    "topLevels_hard",
    "topLevels_harder",
    "topLevels_extreme",
    "trendingLevels",
    "top_players",
    "my_player_info",
    "new_pro",
    "top_creators",
    "following_creators",
    "search_levels",
    "search_names",
    "reported_names",
    "returns_creator_exists",
    "found_ALL_levels",
    "speedrun_data",
    "speedrun_lvls",
    "first_to_finish_data",
    "first_to_finish_lvls",
    "collection_lvls",
    "touched_levels",
};

/// The search types of a SEARCH_ALL request.
enum class SEARCH_TYPE : int {
    level_name = 1,
    creator_name = 2,
    creator_levels = 3,
    tier_auto = 4,
    tier_easy = 5,
    tier_medium = 6,
    tier_hard = 7,
    tier_extreme = 8,
    random = 9,
    level_scores = 10,
    reported = 11,
    // Outside the run of tiers from 4 to 8, so a range check on those numbers misses it, and the
    // numbers do not rank the tiers.
    tier_harder = 12,
    collection = 13,
    speedrun = 14,
    endurance = 15,
    // The same word has another number as a section: TOUCHED is 24 there, and section 16 is
    // REPORTED. Do not cast between the two enums.
    touched = 16,
};

/// The sorts of a SEARCH_ALL request; there is no 2.
enum class SEARCH_SORT : int { date = 1, quality = 3, uncompleted = 4, random = 5, likes = 6 };

} // namespace zuv::protocol
