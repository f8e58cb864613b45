#include "core/status/open_menu.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "menu/main_menu.h"
#include "support/test_game.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zuv {
namespace {

/// The whole game at 1280 by 720, past the first intro, on the title wheel.
struct OnTheTitleWheel {
    OnTheTitleWheel() { game.pass_the_first_intro(); }
    TestGame game;
};

/// The play wheel's page of fifteen levels, built again from nothing as a press on a wedge builds it.
void build_the_play_wheel(benchmark::State& state) {
    OnTheTitleWheel menu;
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::play;
    for ([[maybe_unused]] auto round : state) {
        Main_menu::find()->setup_submenu();
    }
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
}
BENCHMARK(build_the_play_wheel)->Unit(benchmark::kMicrosecond);

/// One frame of the title wheel while it turns, and the batches of its overlays.
void title_wheel_logic_and_batching(benchmark::State& state) {
    OnTheTitleWheel menu;
    Painter painter;
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        // A step every twenty frames keeps the wheel turning.
        if (++frame % 20 == 0) {
            Create_Main_Menu::index_to_rotate_to = (Create_Main_Menu::index_to_rotate_to + 1) % 8;
        }
        menu.game.frames();
        paint_overlays(painter, {1280, 720});
    }
    state.counters["draw_calls"] = painter.draw_calls();
}
BENCHMARK(title_wheel_logic_and_batching)->Unit(benchmark::kMicrosecond);

/// A frame and its picture of the title wheel, until the driver has finished it.
void title_wheel_picture(benchmark::State& state) {
    OnTheTitleWheel menu;
    renderer().draw();
    glFinish();
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        if (++frame % 20 == 0) {
            Create_Main_Menu::index_to_rotate_to = (Create_Main_Menu::index_to_rotate_to + 1) % 8;
        }
        menu.game.frames();
        renderer().draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(title_wheel_picture)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
