#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// The contents of data/settings.json.
struct BuildSettings {
    std::string version;
    std::string save_password;
    std::vector<std::uint8_t> save_salt;
    std::map<std::string, std::string, std::less<>> addresses;
};

inline BuildSettings build_settings;

/// Throws an error that names the file when it is missing or wrong.
void load_build_settings();

/// Hands one of the settings' external addresses, such as "privacy_policy", to the desktop. With a subject it is a
/// mail address. False, with a line in the log, when the address is empty or nothing could open it.
bool open_external_address(std::string_view name, std::string_view mail_subject = {});
/// Whether the settings give that external address, so that a control for it has something to open.
bool has_external_address(std::string_view name);

} // namespace zuv
