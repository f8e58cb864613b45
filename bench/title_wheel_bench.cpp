#include "support/child_program.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace zuv {
namespace {

using namespace std::chrono_literals;

/// The processor time that a process has used so far, in seconds.
double processor_seconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which is in brackets and may hold blanks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            user = std::stol(field);
        } else if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A line of /proc/PID/status in MiB, such as "VmRSS" or "VmHWM".
double memory_mib(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) {
            return std::stod(line.substr(name.size() + 1)) / 1024;
        }
    }
    return 0;
}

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
