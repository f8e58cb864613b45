#pragma once

#include <optional>
#include <string>

/// The account file of this device: the user name of its named account, enciphered, in the data folder. A file that
/// reads means that the device has a named account.
namespace zuv::GameServiceManager::account_file {

/// The user name, when the file is there and reads. One that does not read counts as absent, and is removed.
std::optional<std::string> user_name();
/// Replaces the file whole with this user name.
void store(const std::string& user_name);
void forget();

} // namespace zuv::GameServiceManager::account_file
