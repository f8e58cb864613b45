#pragma once

#include "online/service/reply.h"

#include <optional>
#include <string>
#include <string_view>

/// What a level says about itself when it is uploaded: the record that goes with the request for an upload address
/// and comes back with every community level as its "uploadedData".
namespace zuv::GameServiceManager {

/// The game's version as a number, read with "." as the separator whatever the player's language; nothing when the
/// text is no decimal number.
std::optional<float> version_number(std::string_view version);

/// The record of the level about to be uploaded, from the test play that qualified it; nothing when the game's version
/// is no decimal number.
std::optional<ScriptData> upload_record(const std::string& level_name);

} // namespace zuv::GameServiceManager
