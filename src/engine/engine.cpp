/*
 * Runs the game in frames of a 60th of a second and draws apart from them, so slow drawing costs
 * pictures and not game speed. In each frame input and finished work come first, then the steps,
 * the pointer and the world's frame. The free functions at the end find the parts through
 * `current`, which is set before any other member is made.
 */
#include "engine/engine.h"

#include "engine/net/service_client.h"
#include "engine/storage/files.h"
#include "engine/text/fonts.h"

#include <spdlog/spdlog.h>

#include <cassert>

namespace zuv {
namespace {

using FrameSpan = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;

/// After a longer stall, such as a suspended machine, the lost time is not made up.
constexpr FrameSpan longest_catch_up = std::chrono::seconds(1);

Engine* current = nullptr;

} // namespace

Engine::Registration::Registration(Engine& engine) {
    assert(!current);
    current = &engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

Engine::Engine(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)),
      random_(platform_->random_seed()),
      preferences_(platform_->data_folder() / "preferences.json"),
      audio_(data_path("sounds")) {
    // Here rather than at the first text, so that a missing font stops the start with its name, not a later frame.
    require_fonts();
    platform_->play_sound_from(&audio_.mixer);
}

// The order matters: `closing` still finds the scenes, and the scenes go while all parts can be
// reached. Preferences are saved after both, so changes made on the way out are kept. The platform
// must let go of the mixer before `audio_` is destroyed.
Engine::~Engine() {
    closing();
    world_.clear();
    preferences_.save();
    platform_->play_sound_from(nullptr);
}

void Engine::frame() {
    GameTime& time = world_.time();
    time.begin_frame();
    input_.begin_frame(platform_->take_input());
    service_client().frame(time.real_seconds(), platform_->waits_for_answers());
    http_.poll(platform_->waits_for_answers());
    file_writer_.poll(platform_->waits_for_answers());
    polling();

    // A frame may have no step or several; `Input` keeps key changes until a step takes them.
    while (time.begin_step()) {
        input_.begin_step();
        world_.run_step();
    }
    input_.end_steps(time.scale() == 0);

    pointer_.update();
    world_.run_frame();
    world_.end_frame();

    preferences_.save_at_frame_end();
    platform_->finish_frame();
    quitting_ = quitting_ || input_.quit_requested();
}

void Engine::run() {
    bool shown_first_picture = false;
    long pictures = 0;
    const std::chrono::nanoseconds start = platform_->uptime();
    // The next frame's number, counted from `start`. Whole 60ths let no rounding error build up
    // over a long run.
    FrameSpan next{0};
    while (!quitting_) {
        const auto elapsed = platform_->uptime() - start;
        if (elapsed < next) {
            // Rounded up, since a sleep cut short by a fraction of a nanosecond would wake before
            // the frame is due.
            platform_->sleep(std::chrono::ceil<std::chrono::nanoseconds>(next - elapsed));
            continue;
        }
        const FrameSpan last_due = std::chrono::floor<FrameSpan>(elapsed);
        // If frame 10 is next and 12 is due, 10 to 12 run before one picture. If 310 is due after
        // a stall, `next` jumps to 250 and the frames before it are dropped.
        for (next = std::max(next, last_due - longest_catch_up); next <= last_due && !quitting_; ++next) {
            frame();
        }
        // A run that has ended draws nothing more: its window may be gone already.
        if (quitting_) {
            break;
        }
        renderer_.draw();
        platform_->present();
        ++pictures;
        if (!shown_first_picture) {
            shown_first_picture = true;
            spdlog::info("The first picture is on the screen");
        }
    }
    const std::chrono::duration<double> ran = platform_->uptime() - start;
    spdlog::info("{} pictures in {:.2f} s", pictures, ran.count());
}

Engine& engine() {
    assert(current);
    return *current;
}

Platform& platform() {
    return *engine().platform_;
}

Random& rng() {
    return engine().random_;
}

Preferences& preferences() {
    return engine().preferences_;
}

Input& input() {
    return engine().input_;
}

Pointer& pointer() {
    return engine().pointer_;
}

Renderer& renderer() {
    return engine().renderer_;
}

Http& http() {
    return engine().http_;
}

FileWriter& file_writer() {
    return engine().file_writer_;
}

} // namespace zuv
