#pragma once

#include "online/dispatcher/network_operations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The level files that the door of the online operations moves: an upload of the edited level, and the download of a
/// community level by its upload id.
namespace zuv::GameServiceManager {

using DownloadDone = std::function<void(const std::string& level_text)>;
/// "Malformed URL" when the file is no longer there; any other text for any other failure.
using DownloadFailed = std::function<void(const std::string& error)>;

/// Exactly one of the two runs when the download ends.
void DownloadLevel(const std::string& upload_id, DownloadDone on_complete, DownloadFailed on_fail);
/// Exactly one of the two actions runs when the upload ends.
void UploadLevel(const std::string& level_name, const std::vector<std::int32_t>& level_array, Action on_success,
                 Action on_fail);

} // namespace zuv::GameServiceManager
