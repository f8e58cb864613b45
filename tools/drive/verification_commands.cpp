#include "drive/verification_commands.h"

#include "core/level/global_settings.h"
#include "editor/verification/difficulty_run.h"
#include "engine/time/game_time.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zuv::drive {

void describe_difficulty_run(Request& request) {
    request.end();
    const auto* run = ultimate_verification::DifficultyRun::find();
    if (!run) {
        throw std::runtime_error("no level with the difficulty run is open; it comes with --admin");
    }
    const ultimate_verification::TapSearch& search = run->search();
    request.answer["running"] = run->TESTING_VERIFICATION_NOW();
    request.answer["verifying"] = GlobalSettings::VERIFYING_LEVELS;
    request.answer["tap"] = search.CURRENT_TAP_TESTING;
    request.answer["taps"] = search.number_of_taps;
    request.answer["offset"] = search.tap_time_offset;
    nlohmann::ordered_json tolerances = nlohmann::ordered_json::array();
    for (const float inverse : search.all_taps_tolerance_array) {
        tolerances.push_back(inverse > 0 ? static_cast<int>(std::lround(1.0F / inverse)) : 0);
    }
    request.answer["tolerances"] = tolerances;
    request.answer["figures"] = run->figures();
    request.answer["refusal"] = run->refusal();
    request.answer["time_scale"] = game_time().scale();
}

} // namespace zuv::drive
