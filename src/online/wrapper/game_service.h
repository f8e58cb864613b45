#pragma once

#include "engine/scene/signal.h"
#include "online/service/reply.h"

#include <filesystem>
#include <string>

/// The only part of the game that talks to the community service: its start, the login and the account's forgetting.
namespace zuv::GameServiceManager {

/// Success, the errors record's JSON text (empty on success), and the errors record.
using OnNetworkResponse = Signal<bool, const std::string&, const ScriptData&>;

/// Told after every registration answer.
inline OnNetworkResponse onRegistrationResponse;
/// Told after every authentication answer, by password or by device.
inline OnNetworkResponse onAuthenticationResponse;
/// Told once when a level upload has ended: stored, once the post has been answered with its upload id, or failed.
inline OnNetworkResponse onUploadCompleteResponse;

/// Hooks the game to the service; the first traffic of a player who asked for online content.
void start_GameService();
/// Once a run, as the game starts: hooks the game to the service only for a player who has asked for online content
/// before, so that one who never did makes no traffic at all.
void start_if_asked_before();
/// With the stored user name and password, or else as this device's own account.
void LogPlayerIn();
/// As the given account. Until the device itself is logged in, the credentials wait and are sent once it is.
void LogPlayerIn_as_this_player(const std::string& user_name, const std::string& password);
void RegisterNewPlayer(const std::string& display_name, const std::string& user_name, const std::string& password);
/// Forgets the account on this device: its file, password, name and id. The device's own account logs in again.
void ResetAuthentication();
/// After a connection check: log in, or move to the page that was asked for.
void login_first_time();
bool DoesPlayerHavePlayerAccount();
/// Where the account file is: the user name of this device's named account, enciphered.
std::filesystem::path PlayerSaveDirectory();
bool CheckLocalConnection();
void disconnect_and_reconnect_gameservice();

} // namespace zuv::GameServiceManager
