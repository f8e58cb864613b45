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
/// from the first, and the first fifty again, each tapped through for five seconds and its picture drawn once. With
/// `screenshots` the picture is also read back and saved as a PNG, as a look at the game does; without, only drawn,
/// so that the game's own memory is measured apart from the program's screenshots. The resident memory is read on
/// the title wheel, after the first level, after the tenth (when every kind of scene has loaded once), after the
/// last level of each world and after the two hundredth; the label lists it after each world, the first time and
/// the second. The highest mark (`peak_MiB`) is the whole run's, `first_level_peak_MiB` that of the first level.
void two_hundred_levels_in_the_headless_game(benchmark::State& state) {
    constexpr int levels = 200;
    constexpr int per_world = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
    constexpr int built_in = world_count * per_world;
    const bool screenshots = state.range(0) != 0;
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
        const std::string picture = screenshots ? "shot " + (folder.path() / "level.png").string() : "draw";
        std::string first_pass = "after each world:";
        std::string second_pass = "; again:";
        double after_fifty = 0;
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
            if (!run(picture)) {
                return;
            }
            const int done = played + 1;
            const double resident = memory_mib(drive.process(), "VmRSS");
            if (done == 1) {
                state.counters["first_level_peak_MiB"] = memory_mib(drive.process(), "VmHWM");
            }
            if (done == 10 || done == built_in) {
                state.counters[fmt::format("after_{}_MiB", done)] = resident;
            }
            if (done == 50) {
                after_fifty = resident;
            }
            if (done % per_world == 0) {
                (done <= built_in ? first_pass : second_pass) += fmt::format(" {:.1f}", resident);
            }
        }
        const double after_all = memory_mib(drive.process(), "VmRSS");
        state.counters["after_200_MiB"] = after_all;
        state.counters["second_pass_growth_MiB"] = after_all - after_fifty;
        state.counters["peak_MiB"] = memory_mib(drive.process(), "VmHWM");
        state.SetLabel(first_pass + second_pass);
        drive.finish();
    }
}
BENCHMARK(two_hundred_levels_in_the_headless_game)
    ->ArgName("screenshots")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace zuv
