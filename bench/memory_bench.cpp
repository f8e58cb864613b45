#include "core/level/global_settings.h"
#include "process_figures.h"
#include "state/levels/worlds.h"
#include "support/child_program.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace zuv {
namespace {

/// Two hundred levels played in a row in the game's headless program, a process of its own: the built-in worlds
/// from the first, and round again, each tapped through for five seconds and its picture drawn once. The resident
/// memory is read on the title wheel, after the first ten levels (when every kind of scene has loaded once), after
/// a hundred and after the last.
void two_hundred_levels_in_the_headless_game(benchmark::State& state) {
    constexpr int levels = 200;
    constexpr int per_world = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
    constexpr int built_in = world_count * per_world;
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder folder;
        ChildProgram drive("zuv-drive", {"--data-dir", folder.path()});
        const auto run = [&](const std::string& command) {
            drive.write_line(command);
            const auto answer = drive.read_line();
            if (!answer || answer->find("\"ok\":true") == std::string::npos) {
                const std::string why = command + ": " + answer.value_or(drive.errors());
                state.SkipWithError(why.c_str());
                return false;
            }
            return true;
        };
        for (const char* command : {"frames 20", "press accept", "frames 450"}) {
            if (!run(command)) {
                return;
            }
        }
        state.counters["title_MiB"] = memory_mib(drive.process(), "VmRSS");
        const std::string picture = (folder.path() / "level.png").string();
        for (int played = 0; played < levels; ++played) {
            const int level = played % built_in;
            if (!run(fmt::format("world-level {} {}", level / per_world + 1, level % per_world + 1))) {
                return;
            }
            for (int tap = 0; tap < 12; ++tap) {
                if (!run("key space") || !run("frames 25")) {
                    return;
                }
            }
            if (!run("shot " + picture)) {
                return;
            }
            if (const int done = played + 1; done == 10 || done == 100 || done == built_in) {
                state.counters[fmt::format("after_{}_MiB", done)] = memory_mib(drive.process(), "VmRSS");
            }
        }
        state.counters["after_200_MiB"] = memory_mib(drive.process(), "VmRSS");
        state.counters["peak_MiB"] = memory_mib(drive.process(), "VmHWM");
        drive.finish();
    }
}
BENCHMARK(two_hundred_levels_in_the_headless_game)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zuv
