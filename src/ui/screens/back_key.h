#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace zuv {

/// The back key, which arrives as Escape: it closes the open pop-up, offers to quit on the title wheel, goes back
/// from a sub-menu to the title wheel, and pauses or resumes play. It keeps no state: every rule reads the shared
/// state afresh, so what an earlier rule of the same press did is seen by the later ones.
class android_back_button_controller final : public Component {
public:
    /// What the key asks of others, given by them.
    struct Hands {
        /// The online client is busy, or loading the competition's levels: the key waits.
        std::function<bool()> network_busy;
        /// The account has logged in elsewhere, and the game waits for a restart.
        std::function<bool()> logged_out_restart;
        std::function<void()> ask_to_quit;
        /// Pauses, or closes the pause pop-up; null while no pause manager exists.
        std::function<void()> pause_back_pressed;
    };
    static inline Hands hands;

    /// Also the desktop's down arrow, in the menus.
    static void android_back_pressed();
    /// Zooms back to the title wheel and hides the likes and deltas counters.
    static void retun_to_main_menu();
    /// Quits the game, when the player has said yes to the question that the key asked on the title wheel.
    static void QUIT_GAME();
    void on_frame() override;
};

} // namespace zuv
