#pragma once

#include <string>

/// The account's user name and password at the service, chosen or changed on the account page.
namespace zuv::GameServiceManager {

/// The password event's code, as the service knows it.
inline constexpr char SET_MY_ACCOUNT_PASSWORD_GS[] = "set_password";

/// Without `change_password`, first makes `username` the account's user name and then sets the password; with it,
/// only the password changes. A refusal is shown; a user name that another player has asks for another.
void SET_MY_ACCOUNT_USERNAME_AND_PASSWORDS(bool change_password, const std::string& new_password,
                                           const std::string& username);
/// Sets the account's password at the service, and keeps it on this device once the service has it.
void save_password(bool change_password, const std::string& new_password);

} // namespace zuv::GameServiceManager
