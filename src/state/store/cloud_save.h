#pragma once

#include <cstdint>
#include <string>

namespace zuv {

/// The two records that travel to the cloud whole, as plain JSON.
enum class CloudPayload { progress = 1, general = 2 };

/// The store's side of the cloud save.
namespace SaveDataManager {

/// The general payload: the record last written to 0.dat. The other is `OFFLINE_LEVEL_PROGRESS`.
inline std::string GENERAL_DATA_OBJECT_STRING;

/// This device's last upload: its number, and its time in Unix milliseconds.
inline int CLOUD_SAVE_increment_of_last_upload_local = 0;
inline std::int64_t CLOUD_SAVE_last_time_local_upload = 0;

/// Reads what the preferences hold of this, at start-up.
void load_cloud_save_stamps();

void set_increment_last_cloud_save_uploaded(int increment_num);
void set_time_last_cloud_save_uploaded();
bool is_last_upload_from_anthother_device_based_on_upload_increment(int last_cloud_upload_num);

/// Replaces the local record by a downloaded one; nothing is merged. False, with the local data as it was, if the
/// text is no such record or cannot be stored.
bool CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload type, const std::string& saved_data);

} // namespace SaveDataManager
} // namespace zuv
