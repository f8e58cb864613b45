#include "process_figures.h"
#include "support/child_program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <string>
#include <thread>

namespace zuv {
namespace {

using namespace std::chrono_literals;

bool wait_for(const ChildProgram& program, const std::string& words, std::chrono::seconds at_most) {
    const auto until = std::chrono::steady_clock::now() + at_most;
    while (program.errors().find(words) == std::string::npos) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// The game's own program resting on the title wheel at 1280 by 720, drawn by the software renderer without a
/// display: its pictures a second, the processor cores it keeps busy and its memory.
void title_wheel_in_the_game(benchmark::State& state) {
    const TemporaryFolder folder;
    {
        // A player who has accepted already, so that the title wheel shows without a question.
        ChildProgram drive("zuv-drive", {"--data-dir", folder.path()});
        for (const char* command : {"frames 20", "press accept", "frames 60"}) {
            drive.write_line(command);
            static_cast<void>(drive.read_line());
        }
        drive.finish();
    }
    constexpr auto measured = 10s;
    for ([[maybe_unused]] auto round : state) {
        ChildProgram game("zuv", {"--data-dir", folder.path(), "--verbose"},
                          {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        if (!wait_for(game, "The first picture is on the screen", 20s)) {
            state.SkipWithError(game.errors().c_str());
            return;
        }
        // Past the intro, onto the still title wheel.
        std::this_thread::sleep_for(8s);
        const double processor_before = processor_seconds(game.process());
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(measured);
        const double processor = processor_seconds(game.process()) - processor_before;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
        state.counters["cores"] = processor / wall.count();
        state.counters["rss_MiB"] = memory_mib(game.process(), "VmRSS");
        state.counters["peak_MiB"] = memory_mib(game.process(), "VmHWM");
        game.send_signal(SIGTERM);
        game.finish();
        std::smatch found;
        const std::string log = game.errors();
        static const std::regex pictures("([0-9]+) pictures in ([0-9.]+) s");
        if (std::regex_search(log, found, pictures)) {
            state.counters["pictures_per_s"] = std::stod(found[1]) / std::stod(found[2]);
        }
        state.SetIterationTime(wall.count());
    }
}
BENCHMARK(title_wheel_in_the_game)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zuv
