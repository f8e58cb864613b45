/*
 * Keeps the player's competition state, the identity of the title holder and the countdowns to the
 * service's next dates. Competition progress is changed through helpers that mark the save file,
 * whereas the title's details go to the preferences. At start-up load_title_holder brings those
 * details back, so that the title can be shown before the service has answered.
 */
#include "state/store/competition.h"

#include "state/date_time.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/changes.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace zuv::SaveDataManager {

namespace {

// The holder last announced to the player has a key apart from the one the service named, so the
// two can differ until the announcement is made.
constexpr char announced_holder_key[] = "current_god_of_olympus";
constexpr char holder_key[] = "remote_god_of_olympus";
constexpr char touches_key[] = "remote_god_of_olympus_immortals";
constexpr char cost_key[] = "remote_god_of_olympus_cost";
constexpr int first_title_cost = 200;

/// In doubles, which are exact for any real date and cannot overflow on a wild one.
int seconds_until(std::int64_t unix_milliseconds) {
    const double milliseconds = static_cast<double>(unix_milliseconds) - static_cast<double>(unix_milliseconds_now());
    // Truncation is towards zero: 1999 ms left gives 1 and 1500 ms past gives -1. Less than a
    // second either way gives 0.
    return round_saturating(std::trunc(milliseconds / 1000));
}

} // namespace

void load_title_holder() {
    CURRENT_GOD_OF_OLYMPUS = preference_or_set(announced_holder_key, "there is no god");
    RemoteVariables::GOD_OF_OLYMPUS = preference_or_set(holder_key, std::string(no_title_holder));
    RemoteVariables::GOD_OF_OLYMPUS_TOUCHES = preference_or_set(touches_key, 1);
    RemoteVariables::GOD_OF_OLYMPUS_COST = preference_or_set(cost_key, first_title_cost);
}

bool title_holder_named() {
    const auto& holder = RemoteVariables::GOD_OF_OLYMPUS;
    // Loading fills in the placeholder when nothing is stored, so having a value is not enough to
    // count as named.
    return holder && !holder->empty() && *holder != no_title_holder;
}

bool holds_the_title(std::string_view name) {
    // The named check comes first because it also ensures that there is a value to dereference.
    return title_holder_named() && *RemoteVariables::GOD_OF_OLYMPUS == name;
}

bool player_holds_the_title() {
    const auto& holder = RemoteVariables::GOD_OF_OLYMPUS;
    // The account name is empty until a login, and an empty name must not match an empty holder.
    return holder && !GameServiceManager::playerName.empty() && *holder == GameServiceManager::playerName;
}

void set_current_olympus_index(int index_online) {
    set_and_mark(OLYMPUS_CURRENT_INDEX, index_online);
}

void set_current_olympus_online_index(int index) {
    set_and_mark(OLYMPUS_CURRENT_INDEX_ONLINE, index);
}

void change_olympus_active_state(bool state) {
    set_and_mark(OLYMPUS_ACTIVE, state);
}

void change_olympus_show_winners_state(bool state) {
    set_and_mark(OLYMPUS_SHOW_WINNERS_POP_UP, state);
}

void change_collected_speedrun_deltas_state(bool state) {
    set_and_mark(COLLECTED_SPEEDRUN_PRACTICE, state);
}

void change_collected_endurance_deltas_state(bool state) {
    set_and_mark(COLLECTED_ENDURANCE_PRACTICE, state);
}

void change_collected_collection_state(bool state) {
    set_and_mark(COLLECTED_COLLECTION, state);
}

void update_current_god_of_olympus(const std::string& new_god) {
    preferences().set_text(announced_holder_key, new_god);
    CURRENT_GOD_OF_OLYMPUS = new_god;
    spdlog::info("NEW GOD OF OLYMPUS = {}", new_god);
}

// Overwrites whatever was stored without comparing, as do the two functions after it, so the
// caller has to establish first that the result is a better one.
void save_best_speedrun_level_times(const SpeedrunTimes& best_times) {
    set_and_mark(SPEEDRUN_BEST_LEVEL_TIMES, best_times);
}

void save_best_speedrun_total_time(float best_total_time) {
    set_and_mark(SPEEDRUN_BEST_TOTAL_TIME, best_total_time);
}

void save_furthest_endurance_level(int best_level) {
    set_and_mark(ENDURANCE_FURTHEST_LEVEL, best_level);
}

int get_time_left_until_next_completed_comp() {
    // A time code still at its initial 0 lies decades in the past and gives a large negative
    // number.
    return seconds_until(OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED);
}

int get_time_left_until_next_update() {
    return seconds_until(OLYMPUS_TIMECODE_NEXT_UPDATE);
}

void set_god_of_olympus_from_remote(const std::string& name) {
    // Writes the preference alone; the value in RemoteVariables is not touched here and takes this
    // one up at the next load_title_holder. The next two functions work the same way.
    preferences().set_text(holder_key, name);
}

void set_god_of_olympus_immortals_from_remote(int touches) {
    preferences().set_int(touches_key, touches);
}

void set_god_of_olympus_cost_from_remote(int cost) {
    preferences().set_int(cost_key, cost);
}

} // namespace zuv::SaveDataManager
