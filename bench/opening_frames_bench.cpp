#include "app/scenes/direct_play.h"
#include "core/level/global_settings.h"
#include "core/player/player_controller.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "engine/render/renderer.h"
#include "popups/settings/settings_details.h"
#include "state/levels/worlds.h"
#include "support/test_game.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

namespace zuv {
namespace {

/// The processor time of this thread, which runs the game, in milliseconds. The software renderer's own threads
/// are not in it; the wall time of the same span is.
double thread_processor_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// This process's resident memory, in MiB.
double resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

struct Worst {
    double processor_ms = 0;
    double wall_ms = 0;

    void add(const Worst& frame) {
        processor_ms = std::max(processor_ms, frame.processor_ms);
        wall_ms = std::max(wall_ms, frame.wall_ms);
    }
};

/// What `step` costs when the picture it leaves is drawn and finished, as the game's loop draws after its frames.
Worst drawn(const std::function<void()>& step) {
    const double processor = thread_processor_ms();
    const auto wall = std::chrono::steady_clock::now();
    step();
    renderer().draw();
    glFinish();
    return {thread_processor_ms() - processor,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count()};
}

/// The worst of `count` frames, each drawn.
Worst worst_of_frames(TestGame& game, int count) {
    Worst worst;
    for (int frame = 0; frame < count; ++frame) {
        worst.add(drawn([&] { game.frames(); }));
    }
    return worst;
}

void report(benchmark::State& state, const std::string& name, const Worst& worst) {
    state.counters[name + "_processor_ms"] = worst.processor_ms;
    state.counters[name + "_wall_ms"] = worst.wall_ms;
}

/// The game on the title wheel at 1280 by 720 with every picture drawn, so that what the first opening of anything
/// pays is what is measured.
struct OnTheTitleWheel {
    OnTheTitleWheel() {
        game.pass_the_first_intro();
        static_cast<void>(worst_of_frames(game, 30));
    }
    TestGame game;
};

/// The frames in which the play wheel's page opens from the title wheel, and then a level from that page, each
/// round in a game of its own. A press is two frames, down and up, measured together with the picture after them.
/// The worst frame of all rounds is reported: the first round, with nothing of the process's warm yet, is the one
/// that a player meets at the first opening after a launch.
void opening_a_page_and_a_level(benchmark::State& state) {
    Worst page;
    Worst level;
    for ([[maybe_unused]] auto round : state) {
        OnTheTitleWheel menu;
        page.add(drawn([&] { static_cast<void>(menu.game.press("play")); }));
        page.add(worst_of_frames(menu.game, 40));
        if (Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::play) {
            state.SkipWithError("the play wheel did not open");
            return;
        }
        level.add(drawn([&] { static_cast<void>(menu.game.press("level 1")); }));
        level.add(worst_of_frames(menu.game, TestGame::level_opening_frames));
        if (!PlayerController::find()) {
            state.SkipWithError("the level did not open");
            return;
        }
    }
    report(state, "page", page);
    report(state, "level", level);
}
BENCHMARK(opening_a_page_and_a_level)->Iterations(3)->Unit(benchmark::kSecond);

/// The frames in which each content of the settings details opens over the title wheel, and closes again.
void opening_a_pop_up(benchmark::State& state) {
    using POP_UP_generic::SettingsDetails;
    Worst worst;
    for ([[maybe_unused]] auto round : state) {
        OnTheTitleWheel menu;
        for (const auto kind : {SettingsDetails::video, SettingsDetails::controls, SettingsDetails::language}) {
            worst.add(drawn([&] {
                POP_UP_generic::create_settings_details_popup(static_cast<int>(kind), 0, false);
                menu.game.frames();
            }));
            worst.add(worst_of_frames(menu.game, 60));
            if (POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY) {
                state.SkipWithError("the settings details did not open");
                return;
            }
            worst.add(drawn([&] { static_cast<void>(menu.game.press("close")); }));
            worst.add(worst_of_frames(menu.game, 60));
        }
    }
    report(state, "pop_up", worst);
}
BENCHMARK(opening_a_pop_up)->Iterations(3)->Unit(benchmark::kSecond);

/// What the frames after a level is asked for do: the first builds its scene, the second draws the share card's
/// picture, the third makes it the card's and hands the freed heap back; the rest are play.
const char* opening_frame_kind(int frame) {
    constexpr std::array kinds{"build", "share picture", "share card and trim"};
    return frame < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(frame)] : "play";
}

/// Two hundred levels played in a row, each opened straight from the last as the next level's button does: the
/// built-in worlds from the first, and round again. The frames that open a level are each drawn and measured on
/// their own; then the level is tapped through for five seconds, with every second frame drawn. Reported: the worst
/// frame of the whole run (`any_frame_*`), the worst of the frames that open a level (`opening_*`), with the label
/// naming the level and the kind of the worst frame, and how much the resident memory grows from the tenth level,
/// when each kind of scene has loaded once, to the last; its absolute figures belong to the headless game's own
/// process, as earlier cases of this one leave their memory behind.
void two_hundred_levels(benchmark::State& state) {
    constexpr int levels = 200;
    constexpr int per_world = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
    constexpr int built_in = world_count * per_world;
    constexpr int frames_per_level = 300;
    constexpr int opening_frames = 4;
    for ([[maybe_unused]] auto round : state) {
        OnTheTitleWheel menu;
        Worst worst;
        Worst opening;
        std::string worst_frame;
        std::string worst_opening;
        double after_ten = 0;
        const auto measure = [&](int played, int frame) {
            const Worst cost = drawn([&] { menu.game.frames(); });
            const int level = played % built_in;
            const std::string name = fmt::format("level {} (world {} level {}), {}", played + 1, level / per_world + 1,
                                                 level % per_world + 1, opening_frame_kind(frame));
            if (cost.processor_ms > worst.processor_ms) {
                worst_frame = name;
            }
            worst.add(cost);
            if (frame < opening_frames) {
                if (cost.processor_ms > opening.processor_ms) {
                    worst_opening = name;
                }
                opening.add(cost);
            }
        };
        for (int played = 0; played < levels; ++played) {
            const int level = played % built_in;
            open_built_in_level(level / per_world, level % per_world);
            for (int frame = 0; frame < frames_per_level; ++frame) {
                if (frame >= opening_frames && frame % 25 == 0) {
                    menu.game.key(Key::space);
                } else if (frame >= opening_frames && frame % 2 == 0) {
                    menu.game.frames();
                } else {
                    measure(played, frame);
                }
            }
            if (played + 1 == 10) {
                after_ten = resident_mib();
            }
        }
        state.counters["growth_MiB"] = resident_mib() - after_ten;
        report(state, "any_frame", worst);
        report(state, "opening", opening);
        state.SetLabel(fmt::format("worst frame: {}; worst opening: {}", worst_frame, worst_opening));
    }
}
BENCHMARK(two_hundred_levels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zuv
