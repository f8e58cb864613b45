#pragma once

#include "core/status/open_menu.h"

#include <optional>

// The levels of the two practice lists and of the collection that the player has finished with both targets met.
// They are counted afresh each time their list is built, never stored.

namespace zuv::FOCUS_collection {

int get_number_collection_complete();
void add_up_collection_completed();
void reset_collection_count();

} // namespace zuv::FOCUS_collection

namespace zuv::FOCUS_speedrun {

int get_number_speedrun_practice_complete();
void add_up_speedrun_practice_completed();
void reset_speedrun_practice_count();

} // namespace zuv::FOCUS_speedrun

namespace zuv::FOCUS_first_to_finish {

int get_number_endurance_practice_complete();
void add_up_endurance_practice_completed();
void reset_endurance_practice_count();

} // namespace zuv::FOCUS_first_to_finish

namespace zuv::practice_rewards {

/// A finished level has been built on one of the competition's pages; only the practice and collection pages count.
void count_finished_level(MENUS::CURRENT_SUB page);
/// All three counters start again, before their pages are built anew.
void reset_counts();
/// Pays the first list reward that is due and not yet taken in this competition (six speedrun practice levels, six
/// endurance practice levels, nine collection levels) and marks it taken; the deltas paid, or nothing.
std::optional<int> collect_due_reward();

} // namespace zuv::practice_rewards
