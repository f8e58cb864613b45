#include "core/camera/camera_movements.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "support/test_level_scene.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zuv {
namespace {

/// Every cell is built, of every kind, under the vignette, and the player runs round on top of it all.
class FullDisc : public TestLevelScene {
public:
    FullDisc() {
        constexpr std::array kinds = {CELL_ID::NORMAL,   CELL_ID::DEATH,  CELL_ID::JUMP, CELL_ID::SPEED, CELL_ID::FLOAT,
                                      CELL_ID::TELEPORT, CELL_ID::STICKY, CELL_ID::FADE, CELL_ID::NORMAL};
        constexpr int floor = Utilities::cell_index(25, 0);
        constexpr int cells_per_coin = 45;
        Level level;
        level.set_background(12);
        for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
            const CELL_ID inner = index % cells_per_coin == 0 ? CELL_ID::COIN : kinds[index % kinds.size()];
            level.set_cell(index, index < floor ? inner : CELL_ID::NORMAL);
        }
        open(level);
        start();
        play_to_tick(300);
    }
};

void full_disc_logic_and_batching(benchmark::State& state) {
    FullDisc scene;
    Painter painter;
    for ([[maybe_unused]] auto round : state) {
        scene.frames();
        paint_camera(painter, Camera_Movements_2::find()->camera(), platform().screen_size());
    }
    state.counters["draw_calls"] = painter.draw_calls();
}
BENCHMARK(full_disc_logic_and_batching)->Unit(benchmark::kMicrosecond);

/// A frame and its picture of 1280 by 720, until the driver has finished it.
void full_disc_picture(benchmark::State& state) {
    FullDisc scene;
    renderer().draw();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        scene.frames();
        renderer().draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(full_disc_picture)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
