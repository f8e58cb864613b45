#pragma once

#include "state/date_time.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The player as a member of the community: limits on uploading and promoting, and who follows whom.
namespace zuv::SaveDataManager {

/// When the current upload window opened, and the uploads made in it.
inline StoredTime first_level_uploaded_time_reset;
inline int num_levels_uploaded_spam_check = 0;
inline StoredTime first_promoted_time_reset;

inline constexpr int following_slots = 30;
inline std::array<std::string, following_slots> following_creator_name_int;
inline std::array<int, following_slots> following_creator_slot_active_int{};
/// The creator who is being followed or unfollowed.
inline std::string FOLLOW_CREATOR_NAME_CHECK;
inline std::vector<std::string> CURRENT_FOLLOWERS;

inline constexpr int creator_quality_threshold = 50;
inline int EXPLORE_creator_quality = 0;
/// The length of the downloaded list of top players.
inline int CURRENT_ONLINE_TOP_PLAYERS = 0;

/// Opens a new window if the last has run out.
bool can_i_upload_a_level();
void increase_num_uploads_spam_check();
/// In seconds; negative once the time has passed.
int get_time_left_until_can_upload();

bool can_i_promote_a_level();
void set_time_last_promoted();
int get_time_left_until_can_promote();
/// True when the player **is** on the list.
bool check_name_not_on_banned_promoter_list();

/// A slot that does not exist is empty and takes nothing.
void set_following_creator_name(int index, const std::string& creator_name);
std::string get_following_creator_name(int index);
void set_following_creator_slot_state(int index, bool active);
bool check_following_creator_slot_active(int index);
/// Whether an active slot holds that creator.
bool check_following(std::string_view creator_name);

} // namespace zuv::SaveDataManager
