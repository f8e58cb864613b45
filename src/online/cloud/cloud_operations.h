#pragma once

#include "online/dispatcher/network_operations.h"

#include <string>

/// What the door of the online operations asks of the cloud save.
namespace zuv::CLOUD_SAVE {

/// Starts one of the cloud save's operations (UPLOAD_CLOUD_SAVE_DATA_ONLINE to DOWNLOAD_CLOUD_SAVE_GENERAL_DATA);
/// exactly one of the two actions runs when it ends.
void start_operation(NETWORK_OPERATIONS type, Action on_success, Action on_fail);
/// The busy indicator's text while that operation runs; empty for none.
std::string busy_text(NETWORK_OPERATIONS type);

} // namespace zuv::CLOUD_SAVE
