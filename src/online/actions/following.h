#pragma once

#include <string>
#include <string_view>

/// The 30 followed creators. The saved game holds them (state/store/community.h); the online client keeps a copy
/// of their names for the followed-creators list it asks for. Following and unfollowing here changes only what this
/// device knows: the callers tell the service with `on_follow_pressed`.
namespace zuv::GameServiceManager {

/// Takes the copy of the names that the followed-creators section sends (`search_creator_name_`,
/// online/sections/section_data.h) anew from the saved game.
void copy_following_data();
/// The name in follow slot `index`, 0 to 29; empty for an empty slot or one that does not exist.
std::string get_following_name(int index);
/// Whether one of the 30 names is exactly this one. Nobody is followed under the empty name.
bool check_following(std::string_view creator_to_check);

/// Puts the creator in follow slot `slot_index`, whatever it held, or with -1 in the first empty slot. With every
/// slot taken, the player is told and nothing changes; so does any other slot than 0 to 29, without a word. Whether
/// a slot took the creator.
bool follow_creator_with_follow_button(const std::string& creator_to_check, int slot_index);
/// Follows in slot `index`, 0 to 29, and says so; whether that slot exists.
bool add_creator_to_follow(int index, const std::string& name);
/// Empties every slot that holds the creator, and says so.
void unfollow_creator(const std::string& creator_to_check);

/// Tells the service of a follow (1) or an unfollow (0) of `SaveDataManager::FOLLOW_CREATOR_NAME_CHECK`. A negative
/// value sends nothing.
void on_follow_pressed(int add_or_remove);

} // namespace zuv::GameServiceManager
