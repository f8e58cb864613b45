#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace zuv {

/// The keyboard of the desktop edition, the cursor, and the keys of a video-recording build.
class CONTROL_MANAGER final : public Singleton<CONTROL_MANAGER> {
public:
    /// Every level is built with the glowing theme.
    static inline bool glow_toggle = false;
    /// The game camera turns towards its target.
    static inline bool look_at_centre = true;

    /// Space or a Control key went down.
    static bool action_button_pressed();
    /// The pointer went down on a level with no pop-up over it.
    static bool mouse_button_pressed();

    void on_frame() override;

private:
    void reset_process();
    void update_cursor();

    int RESET_GAME_TIMER = 0;
    std::optional<CursorLock> cursor_;
};

} // namespace zuv
