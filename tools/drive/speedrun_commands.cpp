/*
 * Carries out one of two steps. "start" begins the run, plays frames and leaves the answer empty,
 * while "state" changes nothing in the run and fills the answer from the speedrun's globals and
 * the saved bests.
 */
#include "drive/speedrun_commands.h"

#include "competitions/speedrun/speedrun.h"
#include "core/game/score.h"
#include "core/level/level.h"
#include "core/status/play_modes.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zuv::drive {

void speedrun_step(Request& request) {
    const std::string step = request.word();
    request.end();
    if (step == "start") {
        FOCUS_speedrun::start_speedrun();
        request.player.frames();
        return;
    }
    if (step != "state") {
        throw std::runtime_error("the speedrun's steps are start and state");
    }
    using namespace SaveDataManager;
    // Read once, so that the current time and the total are worked out from the same moment.
    const float timer = ScoreManager::Timer();
    request.answer["active"] = FOCUS_speedrun::SPEEDRUN_ACTIVE && FOCUS_main::FOCUS_sequential_active;
    request.answer["level"] = FOCUS_main::current_level_number;
    request.answer["level_times"] = FOCUS_speedrun::level_times;
    request.answer["level_bests"] = SPEEDRUN_BEST_LEVEL_TIMES;
    request.answer["best_total"] = SPEEDRUN_BEST_TOTAL_TIME;
    request.answer["current"] = FOCUS_speedrun::A_get_current_time(timer);
    request.answer["total"] = FOCUS_speedrun::C_get_cumulative_time_to_this_level(timer);
    // Counts the entries that hold a text; empty ones are places without a level.
    request.answer["files_held"] =
        std::ranges::count_if(CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN, [](const std::string& text) { return !text.empty(); });
    // What a journey taps to win the level that is open, from the level's own taps solution.
    if (const auto level = Level::from_text(CURRENT_ONLINE_LEVEL_KEY)) {
        // Joined by commas without brackets. When the level's text cannot be read, the answer has
        // no "taps" at all.
        request.answer["taps"] = fmt::format("{}", fmt::join(taps_of(level->solution(SolutionKind::taps)), ","));
    }
}

} // namespace zuv::drive
