#pragma once

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

#include <utility>

namespace zuv {

/// A machine without display or sound card, whose clock moves only with the frames. The same input gives the same run.
class HeadlessPlatform : public Platform {
public:
    struct Setup {
        std::filesystem::path data_folder;
        IVec2 screen_size{1280, 720};
        std::uint64_t seed = 1;
        /// The run begins at noon UTC on this day.
        std::chrono::year_month_day date{std::chrono::year(2026), std::chrono::June, std::chrono::day(1)};
        /// How far the local clock is ahead of UTC.
        std::chrono::seconds utc_offset{};
        std::string locale = "en";
    };

    explicit HeadlessPlatform(Setup setup);

    /// The next frame gets this event.
    void send(InputEvent event) { input_.push_back(std::move(event)); }
    /// Moves the calendar on without running frames.
    void skip_time(std::chrono::seconds span) { skipped_ += span; }
    /// The sound of the last frame: interleaved stereo.
    const std::vector<float>& frame_sound() const { return frame_sound_; }
    const std::vector<std::string>& opened_addresses() const { return opened_addresses_; }
    CursorLock cursor_lock() const { return cursor_lock_; }
    bool cursor_visible() const { return cursor_visible_; }

    Date now() const override;
    std::chrono::seconds utc_offset(Date) const override { return setup_.utc_offset; }
    std::chrono::nanoseconds uptime() const override { return slept_; }
    void sleep(std::chrono::nanoseconds span) override { slept_ += span; }
    std::uint64_t random_seed() const override { return setup_.seed; }

    const std::filesystem::path& data_folder() const override { return setup_.data_folder; }
    std::string locale() const override { return setup_.locale; }
    std::string system_description() const override { return "Headless"; }
    bool open_address(const std::string& address) override;
    std::string clipboard() const override { return clipboard_; }
    void set_clipboard(const std::string& text) override { clipboard_ = text; }
    bool waits_for_answers() const override { return true; }

    std::vector<InputEvent> take_input() override { return std::exchange(input_, {}); }
    void set_text_input(std::optional<Box>) override {}
    void set_cursor(CursorLock lock, bool visible) override;

    IVec2 screen_size() const override { return setup_.screen_size; }
    std::vector<IVec2> resolutions() const override;
    void set_resolution(IVec2 size, bool full_screen) override;
    bool full_screen() const override { return full_screen_; }
    void set_vertical_sync(bool on) override { vertical_sync_ = on; }
    bool vertical_sync() const override { return vertical_sync_; }
    void require_graphics() override;
    void present() override {}

    void play_sound_from(Mixer* mixer) override { mixer_ = mixer; }
    void finish_frame() override;

private:
    Setup setup_;
    std::optional<Window> window_;
    std::vector<InputEvent> input_;
    std::int64_t frames_ = 0;
    std::chrono::seconds skipped_{};
    std::chrono::nanoseconds slept_{};

    Mixer* mixer_ = nullptr;
    std::vector<float> frame_sound_;

    std::vector<std::string> opened_addresses_;
    std::string clipboard_;
    CursorLock cursor_lock_ = CursorLock::free;
    bool cursor_visible_ = true;
    bool full_screen_ = false;
    bool vertical_sync_ = false;
};

} // namespace zuv
