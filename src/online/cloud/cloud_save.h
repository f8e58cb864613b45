#pragma once

#include "online/dispatcher/network_operations.h"
#include "online/dispatcher/network_prompt.h"
#include "online/service/reply.h"

#include <functional>
#include <string>

/// Keeps the player's progress at the community service so that it follows the account from device to device: the
/// played community levels, their unlocked solutions, the progress of the built-in worlds and the general data.
///
/// The service counts the uploads of each account. This device keeps the count of its own last upload or download
/// (`SaveDataManager::CLOUD_SAVE_increment_of_last_upload_local`); a greater count in the cloud means that another
/// device uploaded since.
namespace zuv::CLOUD_SAVE {

/// The batch last sent of the upload that is running, from 1, and the index of its last batch, from 0.
inline int UPLOAD_batch_number_online_completed = 1;
inline int UPLOAD_batch_number_online_unlocked = 1;
inline int UPLOAD_total_number_batches_online_completed = 0;
inline int UPLOAD_total_number_batches_online_unlocked = 0;
/// The batch asked for by the download that is running, from 0, and the last one that the service has; both batched
/// stages use them.
inline int DOWNLOAD_batch_number_online_completed = 0;
inline int DOWNLOAD_total_number_batches_online_completed = 0;

/// The batches to send next.
inline std::string CURRENT_CLOUD_UPLOAD_STRING;
inline std::string CURRENT_UPLOAD_UNLOCKED_LEVELS_STRING;

/// The cloud's count of uploads, as the last check found it.
inline int current_online_cloud_save_increment = 0;
/// An upload of everything is running.
inline bool UPLOAD_ALL_DATA = false;
/// The checks after the latest login have finished: the progress and the general data follow each change.
inline bool INCREMENT_CHECKS_COMPLETE = false;
/// The service reported this account's cloud save as activated.
inline bool CLOUD_SAVE_ACTIVATED = false;

/// Where the steps of an upload or download of everything start: the door of the online operations, which shows the
/// busy indicator and ends each step in one of its two actions.
inline std::function<void(NETWORK_OPERATIONS, Action, Action)> door = [](NETWORK_OPERATIONS type, Action on_success,
                                                                         Action on_fail) {
    NetworkPrompt::AttemptNetworkOperation(type, std::move(on_success), std::move(on_fail));
};

/// After a login with a password, and after a password was set: uploads everything, downloads everything, or finds
/// the two sides equal.
void check_if_last_upload_was_on_this_device();

/// After the general data or the progress was written. Until the checks are complete the upload waits for them.
void upload_general_data_single();
void upload_offline_data_single();

/// For every upload outside the chains (a result, a like, an unlocked solution): keeps the count that its answer
/// carries. Before the checks are complete only the count right after this device's own is kept, as a greater one
/// means that another device uploaded in between.
void keep_single_upload_increment(const Reply& answer);

/// The account is forgotten on this device: nothing of its cloud state may reach the next one's.
void forget_account();
/// Whether the login that follows a failed operation's reconnect should check again: only when a step of the cloud
/// save itself failed since the last check began, so that what it carried still goes up in this run. Once for each
/// check, so that a step that always fails waits for the next launch rather than looping.
bool check_again_after_failure();

} // namespace zuv::CLOUD_SAVE

namespace zuv::GameServiceManager {

/// The solution of the current community level (1 taps, 2 time) was unlocked; sent at once.
void upload_unlock_solution_online_cloud_save_individual(int type);

} // namespace zuv::GameServiceManager
