/*
 * Plays a level text tick by tick with a fixed list of taps and prints the outcome as JSON. The
 * options are turned into taps and a course, then one Attempt is stepped until it is over or the
 * tick limit is reached. Coins, and the trace if asked for, are noted after each step.
 */
#include "levels/play_command.h"

#include "core/rules/attempt.h"
#include "levels/level_file.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuv {
namespace {

using Json = nlohmann::ordered_json;

struct PlayOptions {
    std::string file;
    std::string taps;
    int max_ticks = 6000;
    bool trace = false;
};

const char* name_of(Outcome outcome) {
    // Indexed by the enum's value, so the names must keep the order of Outcome, and a new outcome
    // needs a name here.
    constexpr const char* names[] = {"timeout", "won", "died"};
    return names[static_cast<int>(outcome)];
}

const char* name_of(PHYSICS_ABILITY_CHANGE ability) {
    // Also indexed by value, in the order of PHYSICS_ABILITY_CHANGE.
    constexpr const char* names[] = {"default", "float", "flappy", "sticky", "warp", "celebration", "invalid"};
    return names[static_cast<int>(ability)];
}

std::vector<int> read_taps(const std::string& text) {
    // An empty text means no taps, and is settled here without going through the level text
    // reader.
    const auto ticks = text.empty() ? std::vector<int>{} : read_level_text(text);
    if (!ticks) {
        throw std::runtime_error("--taps: give whole numbers between commas, such as 12,40");
    }
    return *ticks;
}

Json play(const PlayOptions& options) {
    const std::vector<int> taps = read_taps(options.taps);
    const Course course(read_level_file(options.file));
    Attempt attempt(course);
    std::vector<int> coin_ticks;
    Json trace = Json::array();
    // With a limit of 0 no step is taken, and the result describes the attempt as it starts.
    while (!attempt.is_over() && attempt.tick() < options.max_ticks) {
        attempt.step(attempt.is_tap_due(taps));
        // Growing the list fills just the new places with the current tick, and earlier entries
        // stay. If the count goes from 2 to 4 at tick 150, then 150 is added twice.
        coin_ticks.resize(attempt.coins(), attempt.tick());
        if (options.trace) {
            trace.push_back({{"tick", attempt.tick()},
                             {"height", attempt.height()},
                             {"rotation", attempt.rotation()},
                             {"ability", name_of(attempt.ability())}});
        }
    }

    Json result = {{"outcome", name_of(attempt.outcome())},
                   {"ticks", attempt.tick()},
                   {"taps", attempt.taps()},
                   {"coins", coin_ticks}};
    // Without --trace the key is left out, not given as an empty list.
    if (options.trace) {
        result["trace"] = std::move(trace);
    }
    return result;
}

} // namespace

void add_play_command(CLI::App& app, std::ostream& out) {
    // Shared with the callback, which runs during parsing, when this function has already
    // returned.
    const auto options = std::make_shared<PlayOptions>();
    CLI::App& command = *app.add_subcommand("play", "Play one attempt and print how it went, as JSON");
    command.add_option("FILE", options->file, "A level text")->type_name("")->required();
    command.add_option("--taps", options->taps, "The ticks to tap on, such as 12,40 (default: none)")
        ->type_name("TICKS");
    command.add_option("--max-ticks", options->max_ticks, "Give up after this many ticks")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""))
        ->type_name("N")
        ->capture_default_str();
    command.add_flag("--trace", options->trace, "Add the height, rotation and ability after every tick");
    command.callback([options, &out] { out << play(*options) << '\n'; });
}

} // namespace zuv
