#pragma once

#include "engine/input/input_event.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zuv {

class Mixer;

enum class CursorLock { free, confined, locked };

/// The machine that the game runs on: a real one with a window, or a headless one on a virtual clock.
class Platform {
public:
    using Date = std::chrono::sys_time<std::chrono::microseconds>;

    virtual ~Platform() = default;

    // Time and chance.

    /// The calendar's date and time, in UTC.
    virtual Date now() const = 0;
    /// How far the local clock is ahead of UTC at that moment.
    virtual std::chrono::seconds utc_offset(Date moment) const = 0;
    /// A steady clock that paces the frames.
    virtual std::chrono::nanoseconds uptime() const = 0;
    virtual void sleep(std::chrono::nanoseconds span) = 0;
    virtual std::uint64_t random_seed() const = 0;

    // The device.

    /// The player's own folder. It exists.
    virtual const std::filesystem::path& data_folder() const = 0;
    /// The player's language as a tag, such as "de" or "zh_TW".
    virtual std::string locale() const = 0;
    virtual std::string system_description() const = 0;
    /// Hands a web or mail address to the desktop, without a shell. False if that failed.
    virtual bool open_address(const std::string& address) = 0;
    virtual std::string clipboard() const = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    /// Whether each frame waits for the network and the file writer to answer, so that a run does not depend on
    /// their speed.
    virtual bool waits_for_answers() const { return false; }

    // Input.

    /// All that has happened since the last call.
    virtual std::vector<InputEvent> take_input() = 0;
    /// Turns typing and input methods on beside that place of the screen, or off with nothing.
    virtual void set_text_input(std::optional<Box> field) = 0;
    virtual void set_cursor(CursorLock lock, bool visible) = 0;

    // The screen.

    /// In pixels.
    virtual IVec2 screen_size() const = 0;
    /// What the display offers, from small to large.
    virtual std::vector<IVec2> resolutions() const = 0;
    virtual void set_resolution(IVec2 size, bool full_screen) = 0;
    virtual bool full_screen() const = 0;
    virtual void set_vertical_sync(bool on) = 0;
    virtual bool vertical_sync() const = 0;
    /// Makes sure that an OpenGL ES 3 context is current. Throws when there is no usable graphics driver.
    virtual void require_graphics() = 0;
    /// Shows what has been drawn.
    virtual void present() = 0;

    // Sound.

    /// Starts to play the mixer's output, or stops with null.
    virtual void play_sound_from(Mixer* mixer) = 0;
    /// Called after every frame; a virtual clock moves on here.
    virtual void finish_frame() = 0;
};

/// The running engine's platform.
Platform& platform();

} // namespace zuv
