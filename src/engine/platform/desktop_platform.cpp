/*
 * Serves the game from the real machine through SDL, the system's clocks and uname. Opening it
 * makes the data folder and the window, and the calls about the screen and the cursor then work on
 * that window's handle. The game counts pixels from the bottom of the screen while SDL counts
 * window points from the top, so pixels_per_point() links the two for input and text fields. A
 * sound device exists only while a mixer is set, and finish_frame() does nothing without one.
 */
#include "engine/platform/desktop_platform.h"

#include "engine/platform/sdl_events.h"
#include "engine/platform/sound_device.h"
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/utsname.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <thread>

namespace zuv {
namespace {

namespace chrono = std::chrono;

constexpr IVec2 smallest_window{240, 240};

template <typename T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

class DesktopPlatform final : public Platform {
public:
    DesktopPlatform(const std::string& title, IVec2 window_size, std::filesystem::path data_folder)
        : data_folder_(std::move(data_folder)), window_(Window::Kind::visible, title, window_size) {
        std::filesystem::create_directories(data_folder_);
        SDL_SetWindowMinimumSize(window_.handle(), smallest_window.x, smallest_window.y);
        // SDL can begin with text input already on. It stays off until set_text_input() names a
        // field.
        SDL_StopTextInput();
    }

    Date now() const override { return chrono::floor<Date::duration>(chrono::system_clock::now()); }

    // The offset belongs to the moment asked about, not to today, so daylight saving is counted:
    // in Berlin a January date gives 3600 and a July date 7200. A moment that cannot be converted
    // gives 0, which is UTC.
    chrono::seconds utc_offset(Date moment) const override {
        const std::time_t seconds = chrono::floor<chrono::seconds>(moment).time_since_epoch().count();
        std::tm local{};
        return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
    }

    // Counts from an arbitrary start, so only the difference between two readings means anything.
    chrono::nanoseconds uptime() const override { return chrono::steady_clock::now().time_since_epoch(); }
    void sleep(chrono::nanoseconds span) override { std::this_thread::sleep_for(span); }
    std::uint64_t random_seed() const override { return std::random_device()(); }
    const std::filesystem::path& data_folder() const override { return data_folder_; }

    std::string locale() const override {
        // SDL returns the whole list, best first, as one allocation, so a single SDL_free releases
        // it. Only the first entry is read, and an entry without a language marks the end of the
        // list.
        const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), &SDL_free);
        if (!preferred || !preferred->language) {
            return "en";
        }
        // "pt" with the country "BR" gives "pt_BR"; "de" without a country stays "de".
        return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
    }

    std::string system_description() const override {
        utsname system{};
        uname(&system);
        return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    }

    bool open_address(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

    std::string clipboard() const override {
        const SdlOwned<char> text(SDL_GetClipboardText(), &SDL_free);
        return text ? text.get() : "";
    }

    void set_clipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    std::vector<InputEvent> take_input() override { return take_sdl_events(screen_size(), pixels_per_point()); }

    void set_text_input(std::optional<Box> field) override {
        if (!field) {
            SDL_StopTextInput();
            return;
        }
        // The box's top edge becomes the distance from the top of the window. With 2 pixels per
        // point on a screen 1600 pixels high, a field with min.x 200 and max.y 400 has its corner
        // at point (100, 600).
        const IVec2 corner =
            Vec2(field->min.x, static_cast<float>(screen_size().y) - field->max.y) / pixels_per_point();
        const IVec2 size = field->size() / pixels_per_point();
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    // Both confined and locked keep the pointer in the window. Locked also turns on relative mode,
    // which take_sdl_events() checks to report the pointer at the centre.
    void set_cursor(CursorLock lock, bool visible) override {
        SDL_SetWindowMouseGrab(window_.handle(), lock == CursorLock::free ? SDL_FALSE : SDL_TRUE);
        SDL_SetRelativeMouseMode(lock == CursorLock::locked ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }

    IVec2 screen_size() const override {
        IVec2 size;
        SDL_GL_GetDrawableSize(window_.handle(), &size.x, &size.y);
        // At least 1 by 1, so that pixels_per_point() is never zero when set_text_input() divides
        // by it.
        return glm::max(size, 1);
    }

    std::vector<IVec2> resolutions() const override {
        const int display = SDL_GetWindowDisplayIndex(window_.handle());
        std::vector<IVec2> sizes;
        // SDL lists from large to small, and each size once for every refresh rate.
        for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
            if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0) {
                sizes.emplace_back(mode.w, mode.h);
            }
        }
        // Removing equal neighbours is enough, because SDL's order puts the refresh rates of one
        // size side by side: 1920x1080 at 144 and at 60 Hz becomes one entry.
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
        // A failed query gives a negative count and so an empty list. The current size then stands
        // in, and callers always have one to offer.
        return sizes.empty() ? std::vector{screen_size()} : sizes;
    }

    void set_resolution(IVec2 size, bool full_screen) override {
        SDL_Window* window = window_.handle();
        if (full_screen) {
            // The pixel format and refresh rate stay zero, which leaves their choice to SDL.
            const SDL_DisplayMode mode{.w = size.x, .h = size.y};
            if (SDL_SetWindowDisplayMode(window, &mode) == 0 &&
                SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0) {
                return;
            }
            spdlog::warn("No full screen at {}x{}: {}", size.x, size.y, SDL_GetError());
        }
        // Reached for a windowed size and also after full screen was refused, so the size asked
        // for is then tried as a window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    bool full_screen() const override { return (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN) != 0; }
    void set_vertical_sync(bool on) override { SDL_GL_SetSwapInterval(on ? 1 : 0); }
    bool vertical_sync() const override { return SDL_GL_GetSwapInterval() != 0; }
    void require_graphics() override {} // The window has had its context from the start.
    void present() override { SDL_GL_SwapWindow(window_.handle()); }

    void play_sound_from(Mixer* mixer) override {
        // The old device goes before a new one opens, so the two never exist together. Null stops
        // here and leaves sound_ empty.
        sound_.reset();
        if (mixer) {
            sound_.emplace(*mixer);
        }
    }

    void finish_frame() override {
        if (sound_) {
            sound_->keep_time();
        }
    }

private:
    // A drawable 3200 pixels wide in a window 1600 points wide gives 2. The width is held to at
    // least 1 against division by zero.
    float pixels_per_point() const {
        int width = 0;
        SDL_GetWindowSize(window_.handle(), &width, nullptr);
        return static_cast<float>(screen_size().x) / static_cast<float>(std::max(width, 1));
    }

    std::filesystem::path data_folder_;
    Window window_;
    // Declared after the window, and so destroyed before it.
    std::optional<SoundDevice> sound_;
};

} // namespace

std::unique_ptr<Platform> open_desktop_platform(const std::string& title, IVec2 window_size,
                                                std::filesystem::path data_folder) {
    return std::make_unique<DesktopPlatform>(title, window_size, std::move(data_folder));
}

std::filesystem::path user_data_folder(const std::string& name) {
    // SDL makes the folder and hands over the string, which is copied into the returned path
    // before it is freed. Without an organisation name the folder has no extra level above it.
    const SdlOwned<char> path(SDL_GetPrefPath(nullptr, name.c_str()), &SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("no data folder: {}", SDL_GetError()));
    }
    return path.get();
}

} // namespace zuv
