#pragma once

#include "state/records/played_level_record.h"

#include <string>
#include <vector>

namespace zuv {

enum class PlayedList { community = 1, competition = 2 };

/// The community and competition levels that the player has completed, and the solutions unlocked for them.
namespace SaveDataManager {

/// Upload ids, each with its record at the same place of the `_details` list.
inline std::vector<std::string> online_levels_played;
inline std::vector<Online_level_data_class> online_levels_played_details;
inline std::vector<std::string> olympus_levels_played;
inline std::vector<Online_level_data_class> olympus_levels_played_details;

inline std::vector<std::string> online_taps_solutions_unlocked;
inline std::vector<std::string> online_time_solutions_unlocked;

bool check_if_level_played_before(PlayedList type, const std::string& level_id);
/// -1 when absent.
int get_level_index(PlayedList type, const std::string& level_id);
/// An empty record for an index outside the list.
Online_level_data_class get_online_level_data(PlayedList type, int current_online_level);

/// Adds a played level. A community level that is there already is replaced only by a record from a cloud save that
/// is newer than this device's last upload.
void save_levels(PlayedList type, const std::string& ID, bool taps, bool time, int best_taps, float best_time,
                 int rating, int increment_update_of_level);
/// Adds the level and pays its coins and the first-win reward, unless it is the player's own.
void save_online_level_completed_first_time(PlayedList type, const std::string& ID, bool taps, bool time, int best_taps,
                                            float best_time, int rating, int coinsCollected);
/// Keeps the better scores and pays newly met targets. `time_target` includes the allowance.
void save_time_or_taps_and_check_if_improved(PlayedList type, int level_index, int taps_target, float time_target,
                                             int current_taps, float current_time);
/// The first-win reward of the current community level, by its difficulty.
int get_coin_quantity();
void update_online_rating(int level_index, int this_rating);
void clear_olympus_played_levels();

void add_online_taps_solutions_unlocked_to_list(const std::string& level_id);
void add_online_time_solutions_unlocked_to_list(const std::string& level_id);
/// The cloud download's names for the same two.
inline constexpr auto& add_taps_solution_no_save = add_online_taps_solutions_unlocked_to_list;
inline constexpr auto& add_time_solution_no_save = add_online_time_solutions_unlocked_to_list;
/// Whether that solution of the current community level is unlocked.
bool check_tap_solution_list();
bool check_time_solution_list();

} // namespace SaveDataManager
} // namespace zuv
