#include "core/level/disc_grid.h"
#include "editor/disc/editor_disc.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/painting/paint_listener.h"
#include "editor/screen/canvas_web.h"
#include "engine/render/camera.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "popups/purchases/purchase_execution.h"
#include "state/store/prompts.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// The game at 1280 by 720 on the editor's page, the large canvas full of mixed cells, the view zoomed out to all of
/// it.
struct OnTheEditorPage {
    OnTheEditorPage() {
        game.pass_the_first_intro();
        for (const char* name : {"left", "left"}) {
            static_cast<void>(game.press(name));
            game.frames(10);
        }
        game.frames(40);
        static_cast<void>(game.press("create"));
        game.frames(60);
        static_cast<void>(game.press("beside"));
        game.frames(30);
        static_cast<void>(game.press("no"));
        game.frames(30);
        Level level;
        for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
            level.set_cell(index, static_cast<CELL_ID>(index % 6 + 1));
        }
        LevelEditorLevelGenerator::UpdateLevelFromArray(level, true, false);
        POP_UP_generic::canvas_size_selected = 2;
        Editor_web_manager::find()->change_canvas_size(2);
        game.turn_wheel(-8);
    }

    /// A place of the screen on a circle across the disc's outer rings.
    static Vec2 on_the_stroke(int frame) {
        const Camera& eye = *CameraController::find()->node().get<Camera>();
        const float angle = static_cast<float>(frame) * 0.4F;
        constexpr float radius = 16;
        return Vec2(eye.to_screen({radius * std::sin(angle), radius * std::cos(angle) * 0.6F, 0}));
    }

    TestGame game;
};

/// One frame of the editor while the left button paints a fast stroke over the large canvas (several cells change in
/// every frame, each one a step of undo), and the batches of the disc and of the overlays.
void editor_painting_logic_and_batching(benchmark::State& state) {
    OnTheEditorPage page;
    Painter painter;
    const Camera& eye = *CameraController::find()->node().get<Camera>();
    int frame = 0;
    const int drawn_before = SaveDataManager::STATS_num_segments_drawn;
    page.game.button_down(OnTheEditorPage::on_the_stroke(frame));
    for ([[maybe_unused]] auto round : state) {
        ++frame;
        // Each lap paints another kind, so that the stroke keeps changing cells.
        if (frame % 16 == 0) {
            PaintListener::find()->SetMaterialIndex(static_cast<CELL_ID>(frame / 16 % 6 + 1));
        }
        page.game.move_to(OnTheEditorPage::on_the_stroke(frame));
        paint_camera(painter, eye, {1280, 720});
        paint_overlays(painter, {1280, 720});
    }
    page.game.button_up();
    state.counters["draw_calls"] = painter.draw_calls();
    // Every cell that changes records one snapshot and counts one drawn segment.
    state.counters["cells_per_frame"] =
        static_cast<double>(SaveDataManager::STATS_num_segments_drawn - drawn_before) / std::max(frame, 1);
    POP_UP_generic::canvas_size_selected = 0;
}
BENCHMARK(editor_painting_logic_and_batching)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv
