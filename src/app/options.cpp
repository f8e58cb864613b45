/*
 * Declares the command-line options and works out the values that depend on more than one of them.
 * The parser writes straight into the record's members, one of them through a callback that
 * captures this, so the record must stay where it is until parsing is over. The folder and the
 * window size mean something only after that.
 */
#include "app/options.h"

#include "engine/platform/desktop_platform.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace zuv {
namespace {

constexpr IVec2 desktop_window{1280, 720};
constexpr IVec2 phone_window{576, 1024};
constexpr int shortest_side = 16;
constexpr int longest_side = 8192;

// Anything but a whole number in range is refused. Empty or overflowing digits leave side at 0,
// below the shortest side, and "12a" stops the reading before its end.
int read_side(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
    if (end != digits.end() || side < shortest_side || side > longest_side) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, such as 1280x720",
                                                         shortest_side, longest_side));
    }
    return side;
}

// "1280x720" is cut at index 4 into "1280" and "720". Without an x the cut falls at the end of the
// text, so the height is empty and read_side throws.
IVec2 read_size(std::string_view text) {
    const std::size_t cross = std::min(text.find('x'), text.size());
    return {read_side(text.substr(0, cross)), read_side(text.substr(std::min(cross + 1, text.size())))};
}

} // namespace

void Options::declare(CLI::App& parser) {
    parser.add_option("--data-dir", data_dir, "The per-user data folder (default: zuv/ in the XDG data folder)")
        ->type_name("DIR");
    parser
        .add_option("--server", server,
                    "A shared community service (default: one inside the game, on this player's own data)")
        ->type_name("URL");
    parser.add_flag("--phone", phone, "The phone edition, 576x1024 (default: the desktop edition, 1280x720)");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = read_size(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--testing", testing, "Testing mode, with its debug aids");
    parser.add_flag("--admin", admin, "Show the administrator's controls");
    parser.add_flag("--recording", recording, "Video-recording mode");
    parser.add_flag("--carousel", carousel, "Start in the scene-based select screens");
    parser.add_flag("--verbose", verbose, "Log information lines too (default: warnings and errors only)");
}

std::filesystem::path Options::data_folder() const {
    return data_dir.empty() ? user_data_folder("zuv") : data_dir;
}

IVec2 Options::window_size() const {
    return size.value_or(phone ? phone_window : desktop_window);
}

} // namespace zuv
