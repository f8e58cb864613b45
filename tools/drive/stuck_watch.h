#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zuv::drive {

/// Tells when the game stands still under a player's input: the same scenes, the same pop-up and the same controls
/// within reach, whatever is pressed. A random player leaves any screen that has a way out within a minute or two, so
/// a screen that outlasts `patience_frames` of input is one from which nothing leads on. Texts are left out: a clock
/// or a counter changes them on a screen that is stuck all the same.
class StuckWatch {
public:
    /// Ninety seconds at sixty frames.
    static constexpr std::int64_t patience_frames = 90 * 60;

    /// After the frames of one action: the description of the screen when it has stood still too long.
    std::optional<std::string> look(std::int64_t frames_run);

private:
    std::string screen_;
    std::int64_t since_ = 0;
};

/// The game's scenes, pop-up and reachable controls, in one line.
std::string describe_screen();

} // namespace zuv::drive
