/*
 * Sends six figures and a version number for the current level in one event. Each figure travels
 * as a whole number of ten-thousandths, converted by verified_figure and named by its position.
 */
#include "online/actions/verified_value.h"

#include "online/actions/community_event.h"
#include "protocol/events.h"
#include "protocol/keys.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <string>

namespace zuv::GameServiceManager {
namespace {

namespace key = protocol::key;

// The first figure has the plain name and the others count from 2: index 1 ends in "_2" and index
// 5 in "_6".
std::string figure_name(std::size_t index) {
    return index == 0 ? std::string(key::verified) : std::string(key::verified) + "_" + std::to_string(index + 1);
}

} // namespace

std::int32_t verified_figure(float figure) {
    // Cuts toward zero instead of rounding: 1.23456 becomes 12345, and -1.23456 becomes -12345.
    const float scaled = std::trunc(figure * 10000.0F);
    // Has to come before the limits, because fmin and fmax ignore a NaN and would turn it into the
    // highest value.
    if (std::isnan(scaled)) {
        return 0;
    }
    // The largest float below 2^31 is the last one that converts.
    constexpr float highest = 2147483520.0F;
    return static_cast<std::int32_t>(std::fmax(-highest, std::fmin(scaled, highest)));
}

void set_verified_value(float D1, float D2, float D3, float D4, float D5, float D6, int version) {
    const std::array figures{D1, D2, D3, D4, D5, D6};
    Attributes attributes{{std::string(key::level_id), current_level()}};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        attributes.emplace_back(figure_name(i), std::int64_t{verified_figure(figures[i])});
    }
    attributes.emplace_back(std::string(key::verified_ver), std::int64_t{version});
    send_community_event(protocol::event::set_verified_value, attributes, {"level verified FAILED", true},
                         [](const ScriptData&) { spdlog::info("level verified SUCCESS"); });
}

} // namespace zuv::GameServiceManager
