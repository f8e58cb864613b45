/*
 * Fills the global `build_settings` from the settings file and answers questions about the
 * external addresses in it. The address functions read only that global, so until
 * load_build_settings has run they find no address and return false.
 */
#include "state/build_settings.h"

#include "engine/platform/address.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <charconv>

namespace zuv {
namespace {

constexpr char settings_file[] = "settings.json";

std::vector<std::uint8_t> read_salt(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Takes two digits a round, so "0aff" gives 10 and 255. The size is tested first, so that an
    // odd last digit throws instead of being read past the end; an empty text gives an empty salt.
    for (; !hex.empty(); hex.remove_prefix(2)) {
        if (hex.size() < 2 ||
            std::from_chars(hex.data(), hex.data() + 2, bytes.emplace_back(), 16).ptr != hex.data() + 2) {
            throw std::runtime_error("save_salt is not hexadecimal");
        }
    }
    return bytes;
}

} // namespace

void load_build_settings() {
    const std::string text = read_data_file(settings_file);
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        // The whole record is built before it is assigned, so a missing key or a bad salt throws
        // with the earlier settings still intact.
        build_settings = {json.at("version"), json.at("save_password"),
                          read_salt(json.at("save_salt").get<std::string>()), json.at("addresses")};
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is wrong: {}", data_path(settings_file).string(), error.what()));
    }
}

bool has_external_address(std::string_view name) {
    const auto address = build_settings.addresses.find(name);
    return address != build_settings.addresses.end() && !address->second.empty();
}

bool open_external_address(std::string_view name, std::string_view mail_subject) {
    const auto address = build_settings.addresses.find(name);
    if (address == build_settings.addresses.end() || address->second.empty()) {
        spdlog::warn("Nothing to open: {} has no address for \"{}\"", settings_file, name);
        return false;
    }
    const bool opened =
        platform().open_address(mail_subject.empty() ? address->second : mail_address(address->second, mail_subject));
    if (!opened) {
        spdlog::warn("Nothing could open {}", address->second);
    }
    return opened;
}

} // namespace zuv
