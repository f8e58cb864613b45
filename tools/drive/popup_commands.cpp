#include "drive/popup_commands.h"

#include "popups/achievements/achievement_pop_up.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {

void open_popup(Request& request) {
    const std::string kind = request.word();
    if (kind == "achievement") {
        const int tier = request.count();
        const int index = request.count();
        const std::string shown = request.word();
        request.end();
        if (tier > 4 || index > 11) {
            throw std::runtime_error("an achievement is a tier 0 to 4 and an index 0 to 11");
        }
        using POP_UP_generic::AchievementShown;
        const bool announce = shown == "announced";
        const bool achieved = announce || shown == "achieved";
        POP_UP_generic::create_achievement_popup(
            announce, static_cast<int>(achieved ? AchievementShown::achieved : AchievementShown::not_yet), tier, index);
    } else {
        throw std::runtime_error("the kinds are achievement");
    }
    request.player.frames();
}

} // namespace zuv::drive
