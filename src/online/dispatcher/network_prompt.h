#pragma once

#include "online/dispatcher/network_operations.h"
#include "online/service/reply.h"

#include <string>

/// The one door through which the online operations that the player sees start: it checks the login and the
/// connection, shows the busy indicator, offers a retry, and runs the caller's success or failure action.
///
/// Each attempt keeps its own actions: a later attempt never runs an earlier one's, nor the other way round. Every
/// attempt ends once, in its success, its failure or a time-out, and the busy indicator goes with the last one that
/// showed it.
namespace zuv::NetworkPrompt {

/// True while the busy indicator is shown.
inline bool DOWNLOADING_DATA = false;
/// Set when a level file has been downloaded; read and cleared by the move into a community or competition level.
inline bool level_download_completed = false;

/// An attempt that has not ended by then ends as failed; an upload has room for both of its transfers.
inline constexpr double operation_time_out_seconds = 60;

/// Once, as the game starts: the online client starts too for a player who has asked for online content before.
void start();

void AttemptNetworkOperation(NETWORK_OPERATIONS type, Action on_success = {}, Action on_fail = {},
                             const ExtraData& extra = {});

void check_connection(ONLINE_TYPE type);
/// Only while the first connection was asked for and has not completed.
void check_connection_first_time();

// What the registration of a new player (opened by LOGIN when the device has no named account) reports.

/// The player confirmed a display name: the busy indicator shows until the answer.
void OnUserSubmitRegistration();
/// The registration succeeded: the LOGIN that opened it succeeds, and an upload that waited for it goes on.
void OnRegistrationSuccessful();
/// The registration was refused: a time-out offers `retry` in the no-internet pop-up, a taken name or one the service
/// cannot take asks for another.
void OnRegistrationProblem(const ScriptData& errors, Action retry);
/// The player gave up on the registration: the LOGIN that opened it fails, and nothing is shown.
void OnUserCancellRegistration();

/// The no-internet pop-up, without a retry of its own.
void ShowNetworkIssueScreen();
/// Hides the busy indicator, as `hide_loading_popup` does.
void DismissScreen();

void show_loading_popup();
/// Hides the busy indicator unless an attempt still keeps it up: the last of those hides it as it ends.
void hide_loading_popup();
/// The busy indicator's progress text; an empty one clears it.
void set_network_text(const std::string& text);

} // namespace zuv::NetworkPrompt
