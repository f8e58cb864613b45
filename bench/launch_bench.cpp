#include "engine/platform/window.h"
#include "support/child_program.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace zuv {
namespace {

/// From starting the game's program to its first picture, on the driver without a display and without sound.
void launch_to_first_picture(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder folder;
        const auto start = std::chrono::steady_clock::now();
        ChildProgram game("zuv", {"--data-dir", folder.path(), "--verbose"},
                          {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=absent"});
        while (game.errors().find("The first picture is on the screen") == std::string::npos) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                state.SkipWithError(game.errors().c_str());
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(launch_to_first_picture)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// For comparison, inside this process: SDL's video, a window with an OpenGL ES 3 context, and one cleared picture.
void empty_window_to_first_picture(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for ([[maybe_unused]] auto round : state) {
        const Window window(Window::Kind::visible, "empty", {1280, 720});
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.handle());
        glFinish();
    }
}
BENCHMARK(empty_window_to_first_picture)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zuv
