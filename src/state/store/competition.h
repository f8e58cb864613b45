#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The player's part in the current competition. Its played levels are in played_levels.h.
namespace zuv::SaveDataManager {

/// The competition that the saved progress belongs to, and the one that the service named last.
inline int OLYMPUS_CURRENT_INDEX = 0;
inline int OLYMPUS_CURRENT_INDEX_ONLINE = 0;
inline bool OLYMPUS_ACTIVE = true;
inline bool OLYMPUS_SHOW_WINNERS_POP_UP = true;
/// Rewards that have been taken.
inline bool COLLECTED_SPEEDRUN_PRACTICE = false;
inline bool COLLECTED_ENDURANCE_PRACTICE = false;
inline bool COLLECTED_COLLECTION = false;
/// The title holder who was last announced to this player.
inline std::string CURRENT_GOD_OF_OLYMPUS;
/// The name that stands for the title holder until the service has named one.
inline constexpr std::string_view no_title_holder = "..?..";
/// Whether the service has named a title holder: nobody is announced or shown in the placeholder's stead.
bool title_holder_named();
/// Whether the player, under the name of the account, is the title holder that the service named.
bool player_holds_the_title();
/// Whether that name is the title holder's; the placeholder names nobody.
bool holds_the_title(std::string_view name);

/// Seconds; 0 while there is no time yet.
using SpeedrunTimes = std::array<float, 6>;
inline SpeedrunTimes SPEEDRUN_BEST_LEVEL_TIMES{};
inline float SPEEDRUN_BEST_TOTAL_TIME = 0;
inline int ENDURANCE_FURTHEST_LEVEL = 0;

/// From the service, in Unix milliseconds.
inline std::int64_t OLYMPUS_TIMECODE_NEXT_UPDATE = 0;
inline std::int64_t OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = 0;
/// The downloaded level texts of the two runs.
inline std::array<std::string, 7> CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN;
inline std::array<std::string, 10> CURRENT_ONLINE_LEVEL_KEY_ENDURANCE;

/// Reads what the preferences hold of the title, at start-up.
void load_title_holder();

void set_current_olympus_index(int index_online);
void set_current_olympus_online_index(int index);
void change_olympus_active_state(bool state);
void change_olympus_show_winners_state(bool state);
void change_collected_speedrun_deltas_state(bool state);
void change_collected_endurance_deltas_state(bool state);
void change_collected_collection_state(bool state);
void update_current_god_of_olympus(const std::string& new_god);

void save_best_speedrun_level_times(const SpeedrunTimes& best_times);
void save_best_speedrun_total_time(float best_total_time);
void save_furthest_endurance_level(int best_level);

/// In seconds; negative once the time has passed.
int get_time_left_until_next_completed_comp();
int get_time_left_until_next_update();

/// Remember what the service said of the title, for starts without it.
void set_god_of_olympus_from_remote(const std::string& name);
void set_god_of_olympus_immortals_from_remote(int touches);
void set_god_of_olympus_cost_from_remote(int cost);

} // namespace zuv::SaveDataManager
