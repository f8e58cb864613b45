#pragma once

#include "state/date_time.h"

#include <string>

namespace zuv {

enum class AccountState { undetermined, no_name, named, has_password };

/// How far the player has come in going online. There is no traffic at all while it is `never_asked`.
enum class FirstConnection { never_asked, asked, completed };

namespace GameServiceManager {

/// The player's name at the service; empty until a login has given one.
inline std::string playerName;
/// The name that the player logs in with, once chosen.
inline std::string username_public;
/// A named player is logged in: by password or by registering.
inline bool playerLoggedIn = false;
/// The device's own account is logged in.
inline bool deviceLoggedIn = false;
/// This device has logged in to the service since the game started, in either way. Kept by the login alone.
inline bool DeviceAuthenticatedToOnlineServices = false;
/// The service's id of whoever is logged in.
inline std::string player_ID;
/// The user name of the latest password log-in. Never to be logged.
inline std::string username_private;
/// What the first login goes on with: 2 the upload of the level that was test played.
inline int first_time_connecting_action_index = 0;

} // namespace GameServiceManager

namespace MY_ACCOUNT {

/// The password of the latest log-in or credentials change; it becomes the stored password once the service accepts
/// it. The cloud-save download and the collection of competition rewards act only while it is not empty. Never to be
/// logged.
inline std::string TEMP_PASSWORD;
/// The account was logged in on another device: the back key and some shortcuts refuse to act until a restart.
inline bool LOGGED_OUT_RESTART = false;

} // namespace MY_ACCOUNT

/// What belongs to this device and never goes to the cloud.
namespace SaveDataManager {

/// After changing one of these four, call `SAVE_LOAD_BINARY::SAVE_LOCAL_DATA`.
inline int first_time_played = 0;
inline int steam_first_time = 0;
inline AccountState my_account_state = AccountState::undetermined;
inline FirstConnection previously_connected_to_GS = FirstConnection::never_asked;

/// Never to be logged.
inline std::string MY_ACCOUNT_PASSWORD;

/// This device's name and secret at the chosen service, made at its first start there. The secret is never logged.
inline std::string MY_DEVICE_ID;
inline std::string MY_DEVICE_SECRET;

inline bool MY_ACCOUNT_LOGIN_BLOCKED = false;
/// Seconds left of the block.
inline int MY_ACCOUNT_LOGIN_BLOCKED_TIMER = 0;
inline StoredTime time_account_blocked;

/// Reads what the preferences hold of this for the chosen service (state/store/service_keys.h), at start-up.
void load_account();

/// `index` tells the callers apart in the log.
void set_first_time_played(int index);
void set_my_account_password(const std::string& password);
/// Works the state out again from the name and the password; `has_password` is final until the account is forgotten.
void change_my_account_state();
/// The account was forgotten: its state is worked out afresh when next asked, also after a restart.
void forget_my_account_state();

void change_login_blocked_state(bool state);
/// Updates the timer, and lifts the block when five minutes have passed.
void blocked_login_countdown();

} // namespace SaveDataManager
} // namespace zuv
