#pragma once

#include "online/dispatcher/network_operations.h"

#include <string>

/// The one door through which the online operations that the player sees start: it checks the login and the
/// connection, shows the busy indicator, offers a retry, and runs the caller's success or failure action.
namespace zuv::NetworkPrompt {

/// True while the busy indicator is shown.
inline bool DOWNLOADING_DATA = false;
/// Set when a level file has been downloaded; read and cleared by the move into a community or competition level.
inline bool level_download_completed = false;

void AttemptNetworkOperation(NETWORK_OPERATIONS type, Action on_success = {}, Action on_fail = {},
                             const ExtraData& extra = {});

void check_connection(ONLINE_TYPE type);
/// Only while the first connection was asked for and has not completed.
void check_connection_first_time();

void show_loading_popup();
void hide_loading_popup();
/// The busy indicator's progress text; an empty one clears it.
void set_network_text(const std::string& text);

} // namespace zuv::NetworkPrompt
