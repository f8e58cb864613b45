/*
 * Runs the game on a calendar that counts finished frames, so a run does not depend on the
 * machine's speed. Each finish_frame() moves now() on by one frame and, while a mixer is set,
 * renders one frame of sound into the same buffer. Screen settings are only remembered.
 */
#include "engine/platform/headless_platform.h"

#include "engine/audio/mixer.h"
#include "engine/time/game_time.h"

namespace zuv {

HeadlessPlatform::HeadlessPlatform(Setup setup)
    : setup_(std::move(setup)), frame_sound_(sample_rate / frames_per_second * stereo) {
    std::filesystem::create_directories(setup_.data_folder);
}

Platform::Date HeadlessPlatform::now() const {
    const Date noon = std::chrono::sys_days(setup_.date) + std::chrono::hours(12);
    // Multiplying out to microseconds before the division keeps rounding from adding up: at 60
    // frames a second, frame 1 is at 16,666 microseconds and frame 60 at exactly one second.
    return noon + skipped_ + Date::duration(std::chrono::seconds(frames_)) / frames_per_second;
}

bool HeadlessPlatform::open_address(const std::string& address) {
    opened_addresses_.push_back(address);
    return true;
}

void HeadlessPlatform::set_cursor(CursorLock lock, bool visible) {
    cursor_lock_ = lock;
    cursor_visible_ = visible;
}

std::vector<IVec2> HeadlessPlatform::resolutions() const {
    return {{1024, 576}, {1280, 720}, {1600, 900}, {1920, 1080}};
}

void HeadlessPlatform::set_resolution(IVec2 size, bool full_screen) {
    setup_.screen_size = size;
    full_screen_ = full_screen;
}

// Most runs take no picture, and are spared the driver.
void HeadlessPlatform::require_graphics() {
    if (!window_) {
        window_.emplace(Window::Kind::offscreen, "", setup_.screen_size);
    }
}

void HeadlessPlatform::finish_frame() {
    ++frames_;
    if (mixer_) {
        mixer_->render(frame_sound_);
    }
}

} // namespace zuv
