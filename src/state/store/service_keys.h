#pragma once

#include <string>
#include <string_view>

namespace zuv::SaveDataManager {

/// The address of the community service that the account belongs to; empty for the game's own. Set before the store
/// starts, so that each service has its own login, password, device secret and cloud increment.
inline std::string ACCOUNT_SERVICE;

/// A preference's key within the chosen service's account. For the game's own service it is the key itself, so that
/// what is stored already stays that account's; another service's keys carry a digest of its address.
std::string per_service_key(std::string_view key);
/// The same for a file of the data folder, such as the account file "playerName.txt": the digest goes before the
/// extension.
std::string per_service_file(std::string_view name);

} // namespace zuv::SaveDataManager
