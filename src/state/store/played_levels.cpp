/*
 * Keeps community and competition levels in two pairs of parallel lists, where an id and its
 * record share an index. The list type picks the pair and also the file that is marked after a
 * change. A first completion is added and paid for at once; later ones find their record by index,
 * better its scores and pay for targets newly met. Bits are part of the progress record, so a
 * payment is followed by a save of the progress as well.
 */
#include "state/store/played_levels.h"

#include "core/status/play_modes.h"
#include "state/remote/remote_variables.h"
#include "state/store/changes.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/progress.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::SaveDataManager {

namespace {

using SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY;
using SAVE_LOAD_BINARY::SAVE_ONLINE_LEVELS_PLAYED_BINARY;

std::vector<std::string>& ids_of(PlayedList list) {
    return list == PlayedList::community ? online_levels_played : olympus_levels_played;
}

std::vector<Online_level_data_class>& records_of(PlayedList list) {
    return list == PlayedList::community ? online_levels_played_details : olympus_levels_played_details;
}

// The competition lists are saved with the general data, while the community lists have a file to
// themselves.
void mark(PlayedList list) {
    if (list == PlayedList::community) {
        SAVE_ONLINE_LEVELS_PLAYED_BINARY();
    } else {
        SAVE_GENERAL_DATA_BINARY();
    }
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// An id that is there already is neither added twice nor marks the file.
void unlock_solution(std::vector<std::string>& unlocked, const std::string& id) {
    if (!contains(unlocked, id)) {
        unlocked.push_back(id);
        SAVE_LOAD_BINARY::SAVE_ONLINE_LEVEL_SOLUTIONS_BINARY();
    }
}

/// Returns whether it paid. A level without a taps target has no targets at all.
bool meet_target(bool& met, bool now) {
    // A target that was met once stays met, so it can pay only once.
    if (met || !now || IndividualMainGameLevelEntry::taps_target() == 0) {
        return false;
    }
    met = true;
    // On the player's own level the target is still recorded as met, but the false tells the
    // caller that no bits changed.
    if (Explore_Manager::my_level) {
        return false;
    }
    earn_bits(get_coin_quantity());
    return true;
}

} // namespace

bool check_if_level_played_before(PlayedList type, const std::string& level_id) {
    return contains(ids_of(type), level_id);
}

// The index holds only until the list changes: replacing a community level moves it to the end and
// shifts those behind it down by one.
int get_level_index(PlayedList type, const std::string& level_id) {
    const std::vector<std::string>& ids = ids_of(type);
    const auto found = std::ranges::find(ids, level_id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

Online_level_data_class get_online_level_data(PlayedList type, int current_online_level) {
    const Online_level_data_class* record = entry_at(records_of(type), current_online_level);
    return record ? *record : Online_level_data_class();
}

void save_levels(PlayedList type, const std::string& ID, bool taps, bool time, int best_taps, float best_time,
                 int rating, int increment_update_of_level) {
    // Made first, as the id may be the very entry that is erased below.
    Online_level_data_class record{.id = ID,
                                   .taps_complete = taps,
                                   .time_complete = time,
                                   .taps_best_score = best_taps,
                                   .time_best_score = best_time,
                                   .rating = rating};
    std::vector<std::string>& ids = ids_of(type);
    std::vector<Online_level_data_class>& records = records_of(type);
    // Only a community level is replaced; a competition level is appended without looking at the
    // index. With a last upload of 5, a record of increment 5 or less is dropped and one of 6
    // takes the old one's place. A first completion passes 0, so it doesn't displace a stored
    // record while the last upload is 0 or higher.
    if (const int index = get_level_index(type, ID); type == PlayedList::community && index >= 0) {
        if (CLOUD_SAVE_increment_of_last_upload_local >= increment_update_of_level) {
            return;
        }
        // Both lists lose the same index, or every later id would be paired with the wrong record.
        ids.erase(ids.begin() + index);
        records.erase(records.begin() + index);
    }
    // The id is copied out before the record is moved from, so these two lines cannot change
    // places.
    ids.push_back(record.id);
    records.push_back(std::move(record));
    mark(type);
}

void save_online_level_completed_first_time(PlayedList type, const std::string& ID, bool taps, bool time, int best_taps,
                                            float best_time, int rating, int coinsCollected) {
    save_levels(type, ID, taps, time, best_taps, best_time, rating, 0);
    if (!Explore_Manager::my_level) {
        // The sum is made in 64 bits and then clamped, so a large coin count cannot wrap round to
        // a negative payment.
        earn_bits(saturate(std::int64_t{coinsCollected} + get_coin_quantity()));
    }
    Save_offline_level_progress();
}

void save_time_or_taps_and_check_if_improved(PlayedList type, int level_index, int taps_target, float time_target,
                                             int current_taps, float current_time) {
    if (Online_level_data_class* record = entry_at(records_of(type), level_index)) {
        // The bests are updated before the targets are tested, and it is the best that is tested,
        // not this run. With a target of 10 taps and a best of 12, a run of 9 makes the best 9 and
        // meets the target.
        record->taps_best_score = std::min(record->taps_best_score, current_taps);
        record->time_best_score = std::min(record->time_best_score, current_time);
        // Each result is kept in its own variable because joining the two calls with || would skip
        // the time target whenever the taps target paid.
        const bool paid_taps = meet_target(record->taps_complete, record->taps_best_score <= taps_target);
        const bool paid_time =
            meet_target(record->time_complete, to_hundredths(record->time_best_score) <= to_hundredths(time_target));
        mark(type);
        if (paid_taps || paid_time) {
            Save_offline_level_progress();
        }
    }
    SAVE_GENERAL_DATA_BINARY();
}

int get_coin_quantity() {
    using namespace RemoteVariables;
    // Built on each call, so it uses the remote values as they stand then. The order matters,
    // since the first threshold reached decides: if the thresholds were 80, 60, 40 and 20, a
    // difficulty of 60 would give the harder reward and one of 19 the easy one.
    const std::pair<int, int> bands_from_the_hardest[] = {
        {ONLINE_LEVEL_EXTREME_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_EXTREME},
        {ONLINE_LEVEL_HARDER_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_HARDER},
        {ONLINE_LEVEL_HARD_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_HARD},
        {ONLINE_LEVEL_MEDIUM_THRESHOLD, FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM},
    };
    for (const auto& [threshold, reward] : bands_from_the_hardest) {
        if (CURRENT_ONLINE_LEVEL_DIFFICULTY >= threshold) {
            return reward;
        }
    }
    return FIRST_WIN_COIN_REWARD_ONLINE_EASY;
}

void update_online_rating(int level_index, int this_rating) {
    if (Online_level_data_class* record = entry_at(online_levels_played_details, level_index)) {
        record->rating = this_rating;
        mark(PlayedList::community);
    }
}

// Ids and records are emptied together to keep them paired; the unlocked solutions stay.
void clear_olympus_played_levels() {
    olympus_levels_played.clear();
    olympus_levels_played_details.clear();
    mark(PlayedList::competition);
    spdlog::info("CLEARING OLYMPUS LEVELS");
}

void add_online_taps_solutions_unlocked_to_list(const std::string& level_id) {
    unlock_solution(online_taps_solutions_unlocked, level_id);
}

void add_online_time_solutions_unlocked_to_list(const std::string& level_id) {
    unlock_solution(online_time_solutions_unlocked, level_id);
}

bool check_tap_solution_list() {
    return contains(online_taps_solutions_unlocked, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
}

bool check_time_solution_list() {
    return contains(online_time_solutions_unlocked, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
}

} // namespace zuv::SaveDataManager
