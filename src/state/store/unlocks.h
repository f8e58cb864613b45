#pragma once

#include "core/status/open_menu.h"
#include "state/levels/worlds.h"

#include <array>

/// What the player has opened: an entry is 1 when unlocked. An index outside its table unlocks nothing.
namespace zuv::SaveDataManager {

/// By save slot, which is not the number that `unlock_world_saved_data` takes.
inline std::array<int, world_count> worlds_unlocked_int{};
/// Worlds whose completion has been announced.
inline std::array<int, world_count> worlds_completed_int{};
/// The community's list pages.
inline std::array<int, 8> worlds_online_unlocked_int{};

inline std::array<int, 12> palette_unlocked_int{};
inline std::array<int, 12> canvas_unlocked_int{};
inline std::array<int, 60> backgrounds_unlocked_int{};
inline std::array<int, 20> profile_colour_unlocked_int{};
inline std::array<int, 10> cam_effects_unlocked_int{};
inline std::array<int, 10> shape_effects_unlocked_int{};
inline std::array<int, 14> instant_replay_effects_unlocked_int{};

using AchievementTier = std::array<int, 12>;
inline AchievementTier achievements_easy_unlocked_int{};
inline AchievementTier achievements_med_unlocked_int{};
inline AchievementTier achievements_hard_unlocked_int{};
inline AchievementTier achievements_expert_unlocked_int{};
inline AchievementTier achievements_godlike_unlocked_int{};

/// `world` counts in the order of play: 6 is the last core world (slot 9), and 7 to 9 are the themed ones (6 to 8).
void unlock_world_saved_data(int world);
/// Whether all seven core worlds are unlocked.
bool core_worlds_unlocked();
/// Announces a world once, when the current level is its last and has been completed.
bool check_world_completed(int world);

void unlock_world_online_saved_data(MENUS::CURRENT_SUB this_sub_menu);
/// 0 also for a page that is never locked.
int check_if_online_world_unlocked(MENUS::CURRENT_SUB this_sub_menu);

void unlock_editor_background(int background_index);
void unlock_editor_palette(int palette_index);
void unlock_editor_canvas_size(int canvas_index);
void unlock_profile_colours(int index);
void unlock_cam_effects(int index);
void unlock_shape_effects(int index);
void unlock_instant_replay_effects(int index);
/// The profile colour and the two effects that every player has.
void unlock_effects();

void unlock_achieve_easy(int achieve_index);
void unlock_achieve_med(int achieve_index);
void unlock_achieve_hard(int achieve_index);
void unlock_achieve_expert(int achieve_index);
void unlock_achieve_godlike(int achieve_index);

} // namespace zuv::SaveDataManager
