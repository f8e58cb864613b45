#pragma once

#include "online/actions/community_event.h"
#include "online/dispatcher/network_operations.h"

#include <functional>
#include <string>

/// What the player does to a community level that the service must know: liking it, playing it, sending the
/// result, reporting, reacting, and the moderators' and creators' decisions. "Current level" is the level chosen
/// last (`SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID`).
namespace zuv::GameServiceManager {

/// Likes the current level (`direction` 1) or takes the like back (-1). The success action runs only on success.
void OnRatePressed(int direction, Action functionToCallSuccess = {});
/// Counts a play of the current level.
void on_online_level_completed(Action on_success = {}, FailAction on_fail = {});
/// Sends the player's result on the current level, as the current-level fields of the store hold it.
void update_online_level_data(Action on_success = {}, FailAction on_fail = {});
/// Counts a start of the current level, unless the player has played it before. The answer is only checked.
void on_online_level_started();
void report_level();
/// 1 to 19, or 0 for none.
void set_level_reaction(int emoji_index);
/// The creator's or a moderator's deletion of a level.
void DELETE_LEVEL(const std::string& current_lv_id);
/// A moderator clears the reports of the current level.
void LEVEL_NOT_OFFENSIVE();
/// The number of live levels, handed to `on_number`.
void get_online_level_numbers(std::function<void(int)> on_number);

} // namespace zuv::GameServiceManager
