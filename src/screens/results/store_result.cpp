/*
 * Saves a finished level and describes it in a CompletionResult: goals before and after, fills,
 * records and targets. The two store functions count the visit, copy the old flags, save, then
 * read the entry again, so the difference between before and after shows what this try has gained.
 * The two records functions only read, and give the same completion state for before and after.
 * Built-in levels use the current level's save entry; community levels go through store_in, once
 * for the community list and once more for the competition list when played from a competition
 * page.
 */
#include "core/disc/level_generator.h"
#include "core/level/global_settings.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "online/actions/level_actions.h"
#include "screens/analytics/analytics.h"
#include "screens/results/result.h"
#include "state/play_time.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace zuv {
namespace {

using namespace SaveDataManager;

// Both store functions call this before they save the result. The session time is rounded to whole
// seconds, so 12.6 counts as 13.
void count_the_visit(float play_time) {
    update_time_played_this_level_session(std::round(play_time));
    UPDATE_GAME_STATS_AFTER_LEVEL();
}

// Fills the targets as well as the records, unlike the overload for community entries, whose
// callers set the targets themselves.
void take_records(CompletionResult& result, const IndividualSaveDataEntry& entry) {
    result.taps_target = taps_target_current;
    result.time_target = time_target_current;
    result.taps_fill = entry.tapsComplete;
    result.time_fill = entry.timeComplete;
    result.taps_record = entry.tapsRecord;
    result.time_record = entry.timeRecord;
}

/// From a competition page other than the title holder's, a level counts in the competition list.
bool on_a_competition_page() {
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions &&
           MENUS::current_menu_sub != MENUS::CURRENT_SUB::FOCUS_TOUCH_OF_GOD;
}

// Leaves the targets alone: a community entry is not their source, and store_in has already used
// them by the time it calls this.
void take_records(CompletionResult& result, const Online_level_data_class& entry) {
    result.taps_fill = entry.taps_complete;
    result.time_fill = entry.time_complete;
    result.taps_record = entry.taps_best_score;
    result.time_record = entry.time_best_score;
}

// The same page test decides whether store_community_result writes the competition list, so the
// records are read from the list that it stores last.
PlayedList list_shown() {
    return on_a_competition_page() ? PlayedList::competition : PlayedList::community;
}

/// Stores into one played list: enters a first completion, then keeps the better scores. Gives the goal flags before
/// and after.
void store_in(PlayedList list, CompletionResult& result, int taps, int coins_in_level) {
    const std::string& id = CURRENT_ONLINE_LEVEL_UPLOAD_ID;
    if (!check_if_level_played_before(list, id)) {
        if (list == PlayedList::community) {
            spdlog::debug("saving explore level first time : {}", id);
            // The player's own levels and levels being verified are entered in the list but not
            // reported as completed online.
            if (!Explore_Manager::my_level && !GlobalSettings::VERIFYING_LEVELS) {
                GameServiceManager::on_online_level_completed(
                    {}, [](const std::string& errors) { spdlog::warn("times played FAILED : {}", errors); });
            }
        }
        save_online_level_completed_first_time(list, id, false, false, taps, result.completed_time, 0, coins_in_level);
        // Only ever lowered here. With two lists, a first completion in either one leaves the flag
        // false, because the caller starts it at true.
        result.level_completed_before = false;
        result.level_completed_after = true;
    }
    // Looked up only after a first completion has been entered; before that the id has no place in
    // the list.
    const int index = get_level_index(list, id);
    // A copy, so the save below cannot change the flags taken as the state before.
    const Online_level_data_class before = get_online_level_data(list, index);
    result.taps_completed_before = before.taps_complete;
    result.time_completed_before = before.time_complete;
    // Needs result's targets and completed_time, which the caller must have set before calling
    // store_in.
    save_time_or_taps_and_check_if_improved(list, index, result.taps_target, result.time_target, taps,
                                            result.completed_time);
    // Read again from the list, since `before` still holds the old scores.
    const Online_level_data_class after = get_online_level_data(list, index);
    result.taps_completed_after = after.taps_complete;
    result.time_completed_after = after.time_complete;
    take_records(result, after);
    CURRENT_ONLINE_LEVEL_HAVE_I_LIKED = after.rating;
}

using AnalyticsManager::ANALYTIC_ID;

/// A built-in level completed for the first time: where, after how much play and with how many bits, and how many
/// starts it took. Only the first ten worlds have reports of their own.
void report_first_built_in_completion() {
    constexpr int reported_worlds = 10;
    const int world = currentWorldIndex + 1;
    const int level = currentLvlIndex + 1;
    // The level is padded to two digits: world index 0 and level index 4 give "1 - 05". The
    // difficulty report below leaves the padding out and gives "1 - 5".
    const std::string place = fmt::format("{} - {:02}", world, level);
    if (currentWorldIndex >= 0 && currentWorldIndex < reported_worlds) {
        // Relies on the ids of the ten worlds following one another in the enum: world index 2
        // gives the id two after the first world's. The range test above keeps other worlds from
        // landing on unrelated ids.
        const auto id =
            static_cast<ANALYTIC_ID>(static_cast<int>(ANALYTIC_ID::PLAY_level_completed_world_01) + currentWorldIndex);
        // A total of 7500 gives 125 minutes, which is sent as "02:05:00".
        const int minutes = STATS_time_played_in_total / 60;
        AnalyticsManager::SendEvent(id, {{"level_number", place}});
        AnalyticsManager::SendEvent(
            id, {{"time played = " + place, fmt::format("{:02}:{:02}:00", minutes / 60, minutes % 60)}});
        AnalyticsManager::SendEvent(id, {{"coins = " + place, std::to_string(GetCurrencyCollected())}});
    }
    const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
    // Whole starts per completion: 7 starts and 2 completions give 3. The lower bound of 1 avoids
    // a division by zero.
    AnalyticsManager::SendEvent(ANALYTIC_ID::PLAY_level_difficulty,
                                {{fmt::format("{} - {}", world, level),
                                  std::to_string(entry.times_started / std::max(entry.times_completed, 1))}});
}

/// Which explore page the community level was found on.
void report_community_completion() {
    // The order must match the explore page's sub-menu indices: index 2 reports "best", and an
    // index outside the table reports "empty".
    constexpr const char* pages[] = {"new", "trending", "best", "random", "search", "my levels"};
    const int page = Rotate_main_menus::current_sub_menu_index;
    AnalyticsManager::SendEvent(ANALYTIC_ID::EXPLORE_level_completed,
                                {{"page_name", page >= 0 && page < std::ssize(pages) ? pages[page] : "empty"}});
}

} // namespace

// Nothing is saved, so before and after are equal and no goal looks newly reached. completed_time
// is not filled in.
CompletionResult built_in_records() {
    CompletionResult result;
    const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
    result.level_completed_before = result.level_completed_after = entry.completed;
    result.taps_completed_before = result.taps_completed_after = entry.tapsComplete;
    result.time_completed_before = result.time_completed_after = entry.timeComplete;
    take_records(result, entry);
    return result;
}

CompletionResult store_built_in_result(int taps, float play_time, int coins_in_level) {
    CompletionResult result;
    result.completed_time = play_time::rounded(play_time);
    count_the_visit(play_time);
    // Must be a copy: the save changes the entry, and a reference would then show the new flags as
    // the old ones.
    const IndividualSaveDataEntry before = GetDataForCurrentLevel();
    result.level_completed_before = before.completed;
    result.taps_completed_before = before.tapsComplete;
    result.time_completed_before = before.timeComplete;
    SaveOfflineLevel(taps, result.completed_time, coins_in_level);
    const IndividualSaveDataEntry& after = GetDataForCurrentLevel();
    result.level_completed_after = after.completed;
    result.taps_completed_after = after.tapsComplete;
    result.time_completed_after = after.timeComplete;
    take_records(result, after);
    // Reported only on the step from not completed to completed, so a replay sends nothing.
    if (result.level_completed_after && !result.level_completed_before) {
        report_first_built_in_completion();
    }
    num_taps_current(taps);
    return result;
}

CompletionResult community_records() {
    CompletionResult result;
    result.taps_target = LevelGenerator::current_taps_target;
    result.time_target = LevelGenerator::current_time_target + GlobalSettings::extra_time_to_allow_for_minor_issues;
    const PlayedList list = list_shown();
    const int index = get_level_index(list, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    // A level that is missing from the list has a negative index; it counts as not completed and
    // its records keep their defaults.
    result.level_completed_before = result.level_completed_after = index >= 0;
    if (index >= 0) {
        take_records(result, get_online_level_data(list, index));
    }
    return result;
}

CompletionResult store_community_result(int taps, float play_time, int coins_in_level) {
    CompletionResult result;
    result.taps_target = LevelGenerator::current_taps_target;
    result.time_target = LevelGenerator::current_time_target + GlobalSettings::extra_time_to_allow_for_minor_issues;
    // Assumes an earlier completion; store_in sets the first flag to false when it has to enter
    // the level.
    result.level_completed_before = result.level_completed_after = true;
    result.completed_time = play_time::rounded(play_time);
    count_the_visit(play_time);
    CURRENT_ONLINE_LEVEL_BEST_TIME = result.completed_time;
    CURRENT_ONLINE_LEVEL_BEST_TAPS = taps;

    store_in(PlayedList::community, result, taps, coins_in_level);
    // Taken before the competition list is stored, because that second call overwrites the goal
    // flags in `result`.
    CURRENT_ONLINE_TAPS_COMPLETED = result.taps_completed_after;
    CURRENT_ONLINE_TIME_COMPLETED = result.time_completed_after;
    // Without a player name the result stays in the local lists and no update is sent.
    if (!GameServiceManager::playerName.empty()) {
        GameServiceManager::update_online_level_data(
            {}, [](const std::string& errors) { spdlog::warn("update level data FAILED : {}", errors); });
    }
    // From here the goal flags and records in `result` are those of the competition list.
    if (on_a_competition_page()) {
        store_in(PlayedList::competition, result, taps, coins_in_level);
    }
    // A level with a taps target of zero shows neither goal as reached, before or after. This must
    // follow both stores, which would set the flags again; the completion flags and records stay.
    if (LevelGenerator::current_taps_target == 0) {
        result.taps_fill = result.time_fill = false;
        result.taps_completed_before = result.taps_completed_after = false;
        result.time_completed_before = result.time_completed_after = false;
    }
    report_community_completion();
    num_taps_current(taps);
    return result;
}

} // namespace zuv
