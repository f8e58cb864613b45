#pragma once

#include "popups/text_entry/typed_texts.h"

#include <string>

namespace zuv {
class ScriptData;
}

/// The first registration of a display name, and the check that the menus run before an online page.
namespace zuv::LogInScreen {

/// Who asks for the check: the community pages, the competition pages, the account page, and the desktop edition's
/// first-start prompt.
inline constexpr int explore_check = 1;
inline constexpr int focus_check = 2;
inline constexpr int account_check = 3;
inline constexpr int desktop_first_start = 100;

/// Registers the player with the typed display name, which is also the user name, and no password. Listens for the
/// answer until it comes.
void OnConfirmLoginPressed();
/// The same registration again, for the door's retry.
void OnRetryRequest();
void OnRegistrationResponse(bool success, const std::string& error, const ScriptData& errors);

/// Makes the first connection, or checks the connection of one made before, for `type` above.
void login_checks(int type);

} // namespace zuv::LogInScreen
