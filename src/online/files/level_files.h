#pragma once

#include "online/dispatcher/network_operations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The level files that the door of the online operations moves: an upload of the edited level, and the download of a
/// community level by its upload id.
namespace zuv::GameServiceManager {

using DownloadDone = std::function<void(const std::string& level_text)>;
/// "Malformed URL" when the file is no longer there; any other text for any other failure.
using DownloadFailed = std::function<void(const std::string& error)>;

/// The error of a download whose level the service no longer has.
inline constexpr std::string_view level_deleted_error = "Malformed URL";
/// The error of a download that came whole but holds no level the game can play.
inline constexpr std::string_view not_a_level_error = "the downloaded file is not a level";

/// Exactly one of the two runs when the download ends. Only a level text that the game can play is handed on, in the
/// game's own form of it, and kept as the level the editor can copy.
void DownloadLevel(const std::string& upload_id, DownloadDone on_complete, DownloadFailed on_fail);
/// Exactly one of the two actions runs when the upload ends: success once the service has stored the posted file.
/// The name travels only as data; no file is named after it.
void UploadLevel(const std::string& level_name, const std::vector<std::int32_t>& level_array, Action on_success,
                 Action on_fail);

/// Whether an address that the service gave may be followed: http or https, nothing else.
bool followable_address(std::string_view address);

} // namespace zuv::GameServiceManager
