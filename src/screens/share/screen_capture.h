#pragma once

#include "core/events/events.h"
#include "engine/scene/singleton.h"
#include "state/files/background_writer.h"

#include <filesystem>
#include <string>

namespace zuv {

/// Our share layer: the picture of a result goes to the screenshots folder, the message to the clipboard, and the
/// player is told where both are. The write runs off the main thread; what the player is told waits for it.
class Screen_capture final : public SceneSingleton<Screen_capture> {
public:
    /// The folder of the pictures, in the player's data folder.
    static std::filesystem::path folder();
    /// What a completion says when shared: the level's number, the community level's name and creator, or for a
    /// daily challenge its own words.
    static std::string share_message(GAMEMODE mode);

    /// Takes the picture on screen, writes it as a JPG and, in the desktop edition, a dated copy beside it.
    void share_stuff(GAMEMODE mode);
    void on_step() override;
    bool pending() const { return pending_; }

private:
    void tell_the_player(bool saved);

    BackgroundWriter writer_;
    std::filesystem::path written_;
    std::string message_;
    int writes_left_ = 0;
    bool failed_ = false;
    bool pending_ = false;
    int timer_save_delay_ = 0;
};

} // namespace zuv
