#pragma once

#include "core/events/events.h"
#include "engine/scene/singleton.h"
#include "state/files/background_writer.h"

#include <filesystem>
#include <map>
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

    /// Takes the picture on screen, writes it as a JPG and, in the desktop edition, a dated copy beside it. Pressed
    /// again while the share waits, it takes the picture again; the player is still told once, when the first press
    /// is due.
    void share_stuff(GAMEMODE mode);
    void on_step() override;
    /// Nothing of a level that is left or replaced is shown again: its picture on the card, a share still waiting.
    static void clear_data_when_leaving_level();
    /// A share waits with the results that asked for it: a retry from them drops it, the level's picture stays.
    static void drop_pending_share();
    bool pending() const { return pending_; }
    /// Every picture asked for so far is on the disk, or has failed.
    bool writes_done() { return writer_.idle(); }
    /// Until the pictures asked for so far are on the disk, so that a scripted run repeats.
    void wait_for_writes() { writer_.wait_until_idle(); }
    /// Takes the card's picture and writes it, and its dated copy in the desktop edition, telling nobody.
    void capture_and_write();
    /// The share picture that `capture_and_write` writes.
    static std::filesystem::path share_picture();

private:
    void tell_the_player(bool saved);

    BackgroundWriter writer_;
    std::filesystem::path written_;
    std::string message_;
    /// Whether the latest write of each file asked for by the waiting share failed: a later press that writes
    /// the same file again decides for it.
    std::map<std::filesystem::path, bool> failed_files_;
    bool pending_ = false;
    int timer_save_delay_ = 0;
};

} // namespace zuv
