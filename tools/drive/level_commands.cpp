#include "drive/level_commands.h"

#include "app/scenes/direct_play.h"
#include "core/player/player_controller.h"
#include "core/solutions/developer_taps.h"
#include "drive/enum_name.h"
#include "levels/level_file.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {

void open_level(Request& request) {
    open_level_text(read_level_file(request.rest()).text());
    // One frame loads the scene and the next completes its first reset.
    request.player.frames(2);
}

void set_taps(Request& request) {
    const std::string list = request.rest();
    const auto ticks = list.empty() ? std::vector<int>{} : read_level_text(list);
    if (!ticks) {
        throw std::runtime_error("expected whole numbers between commas, such as 12,40");
    }
    Solution_Manager::driven_taps = *ticks;
}

void describe_attempt(Request& request) {
    request.end();
    const PlayerController* player = PlayerController::find();
    if (!player) {
        throw std::runtime_error("no level is open");
    }
    const Attempt& attempt = player->attempt();
    request.answer["outcome"] = attempt.is_over() || player->is_playing() ? enum_name(attempt.outcome()) : "waiting";
    request.answer["ticks"] = attempt.tick();
    request.answer["taps"] = attempt.taps();
    request.answer["coins"] = attempt.coins();
}

} // namespace zuv::drive
