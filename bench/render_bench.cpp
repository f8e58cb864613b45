/*
 * Times a disc of 1,000 wedges in two ways: painting the camera through a separate painter, and
 * drawing whole pictures through the renderer until the driver is done. Both turn the disc by one
 * degree before each picture, so successive rounds never paint the same angle.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_world.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "support/test_engine.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace zuv {
namespace {

/// 1,000 wedges in 25 rings, all in view and filling the height of the screen.
class Wedges : public TestEngine {
public:
    Wedges() {
        camera.node().set_position({0, 0, -38});
        camera.background = rgb(0x6165D4);
        const std::array materials{make_material(rgb(0x193264)), make_material(rgb(0xFF3C46))};
        for (int ring = 2; ring < 27; ++ring) {
            // Rings 2 to 11 hold 16 cells, 12 to 15 hold 34 and 16 to 26 hold 64: 160 + 136 + 704
            // = 1,000, the figure in the benchmarks' names.
            const int cells = ring < 12 ? 16 : ring < 16 ? 34 : 64;
            const float width = 360.0F / static_cast<float>(cells);
            const float radius = 0.75F * static_cast<float>(ring);
            // The wedges of a ring share one mesh and differ only in angle and material. Ring 2
            // spans the radii 1.5 to 2.25, where ring 3 begins.
            const auto mesh = Mesh::ring_sector(
                {.inner_radius = radius, .outer_radius = radius + 0.75F, .to_angle = width, .depth = 1});
            for (int cell = 0; cell < cells; ++cell) {
                Node& wedge = disc.add_child();
                wedge.set_angle(width * static_cast<float>(cell));
                wedge.add<MeshRenderer>(mesh, materials[(cell + ring) % 7 == 0 ? 1 : 0]);
            }
        }
    }

    void turn() { disc.set_angle(disc.angle() + 1); }

    // Bound before the constructor's body runs, which already uses both references.
    Camera& camera = scene.add_child().add<Camera>();
    Node& disc = scene.add_child();
};

void batch_1000_wedges(benchmark::State& state) {
    Wedges wedges;
    Painter painter;
    for ([[maybe_unused]] auto round : state) {
        wedges.turn();
        paint_camera(painter, wedges.camera, platform().screen_size());
    }
    state.counters["draw_calls"] = painter.draw_calls();
}
BENCHMARK(batch_1000_wedges)->Unit(benchmark::kMicrosecond);

/// A whole picture of 1280 by 720, until the driver has finished it.
void draw_1000_wedges(benchmark::State& state) {
    Wedges wedges;
    renderer().set_anti_aliasing(static_cast<int>(state.range()));
    // A first picture, finished before the loop, keeps one-time work out of the timing.
    renderer().draw();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        wedges.turn();
        renderer().draw();
        glFinish();
    }
}
BENCHMARK(draw_1000_wedges)
    ->ArgName("samples")
    ->Arg(0)
    ->Arg(4)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
