#include "core/camera/camera_movements.h"
#include "core/pool/object_pooler.h"
#include "effects/celebration/celebration_manager.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "support/test_level_scene.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zuv {
namespace {

/// A full disc of every kind of cell, won with every music-shape effect and a camera effect on: beat rings, glitch
/// bars, and fireworks that chain without end, over a disc that turns on.
class BusiestCelebration : public TestLevelScene {
public:
    explicit BusiestCelebration(int theme = 12) {
        constexpr std::array kinds = {CELL_ID::NORMAL,   CELL_ID::DEATH,  CELL_ID::JUMP, CELL_ID::SPEED, CELL_ID::FLOAT,
                                      CELL_ID::TELEPORT, CELL_ID::STICKY, CELL_ID::FADE, CELL_ID::NORMAL};
        constexpr int floor = Utilities::cell_index(25, 0);
        Level level;
        level.set_background(theme);
        level.set_camera_effect(4);
        for (int effect = 0; effect < shape_effect_count; ++effect) {
            level.set_shape_effect(effect, true);
        }
        for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
            level.set_cell(index, index < floor ? kinds[index % kinds.size()] : CELL_ID::NORMAL);
        }
        open(level);
        start();
        play_to_tick(100);
        // A celebration that does not end by itself, so that every frame measured is one of it.
        CelebrationManager::win_screen_delay = 1 << 30;
        game().DEBUG_complete_level();
        frames(240);
    }
};

void busiest_celebration_logic_and_batching(benchmark::State& state) {
    BusiestCelebration scene;
    Painter painter;
    int sparks = 0;
    for ([[maybe_unused]] auto round : state) {
        scene.frames();
        paint_camera(painter, Camera_Movements_2::find()->camera(), platform().screen_size());
        sparks = std::max(sparks, OBJECT_POOLER::SharedInstance->num_objects_active("particle_generic"));
    }
    state.counters["draw_calls"] = painter.draw_calls();
    state.counters["most_sparks"] = sparks;
    CelebrationManager::set_delay_time(1);
}
BENCHMARK(busiest_celebration_logic_and_batching)->Unit(benchmark::kMicrosecond);

/// A frame and its picture of 1280 by 720 under each finish: none, the vignette, the bloom, a grade, the pixels.
void celebration_picture_by_theme(benchmark::State& state) {
    BusiestCelebration scene(static_cast<int>(state.range()));
    renderer().draw();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        scene.frames();
        renderer().draw();
        glFinish();
    }
    int extra_passes = 0;
    for (const auto& component : Camera_Movements_2::find()->camera().node().components()) {
        if (const auto* effect = dynamic_cast<const ImageEffect*>(component.get()); effect && effect->running()) {
            extra_passes += static_cast<int>(effect->passes.size());
        }
    }
    state.counters["full_screen_passes"] = extra_passes;
    state.counters["overlay"] = Camera_Movements_2::find()->camera().node().get<CameraOverlay>()->running() ? 1 : 0;
    CelebrationManager::set_delay_time(1);
}
BENCHMARK(celebration_picture_by_theme)
    ->ArgName("theme")
    ->Arg(0)
    ->Arg(12)
    ->Arg(51)
    ->Arg(52)
    ->Arg(57)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
