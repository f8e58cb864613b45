#pragma once

#include "core/ports/port.h"

// What play asks of the interface around it.

namespace zuv {

class Node;

/// The menus and the pop-up stack.
struct MenuPort {
    virtual ~MenuPort() = default;

    /// The game scene is being made: hide the menu's canvas.
    virtual void hide_menus() {}
    /// Make `INGAME` the current pop-up.
    virtual void open_in_game_popup() {}
    /// Choose the automatic pop-up for the start of a level, and count a retry of a community level.
    virtual void attempt_begins() {}
    /// The level cannot be read: go back to where the player came from.
    virtual void leave_unreadable_level() {}
};

/// The keys of the desktop edition that steer the interface.
struct KeyboardPort {
    enum class Arrow { left, right, down, up };

    virtual ~KeyboardPort() = default;

    /// Confirm the open text entry, if there is one.
    virtual void return_released() {}
    /// No pop-up is open. Unless a download is running: turn the wheel, go back (down) or enter the wedge (up).
    virtual void arrow_released(Arrow) {}
    /// Show how far the wipe of the saved game has got, from 1 to 100; 0 hides the label.
    virtual void show_wipe_progress(int /*percent*/) {}
};

/// The pause pop-up and the buttons and texts over a running level.
struct PausePort {
    enum class SolutionText { none = 0, taps = 1, time = 2, taps_and_time = 3 };

    virtual ~PausePort() = default;

    /// A new attempt: show the pause button again.
    virtual void reset() {}
    /// Decide whether this attempt offers to skip the level.
    virtual void offer_skip() {}
    virtual void hide_skip_button() {}
    /// The level has no solutions to show.
    virtual void hide_solutions() {}
    /// Say which solution is being played.
    virtual void show_solution_text(SolutionText) {}
    /// Retry the level by the rules of the mode.
    virtual void retry(bool /*from_pause_menu*/) {}
    virtual void resume() {}
    /// The time scale that the next resume restores.
    virtual void set_pause_previous(float /*time_scale*/) {}
};

/// The results screen, the share card and the analytics hook.
struct ResultsPort {
    virtual ~ResultsPort() = default;

    /// The level is built: make the results screen of the game mode below `scene`, give the share card the theme's
    /// colours, and report the start.
    virtual void level_built(Node& /*scene*/) {}
    /// Take the share card's picture; the disc stands whole and the figure is not shown yet.
    virtual void capture_level() {}
    /// A new attempt: forget the kind of results screen.
    virtual void reset() {}
    /// Report a death in the game mode.
    virtual void player_died() {}
};

struct TutorialPort {
    virtual ~TutorialPort() = default;

    /// The creation tutorial shows its card, if it stands at the test play.
    virtual void level_opened() {}
    /// False during the first step of the taps-solution tutorial.
    virtual bool allows_start() { return true; }
    /// The creation tutorial closes its card, if it was waiting for this.
    virtual void start_pressed() {}
    /// Close any card.
    virtual void last_coin_collected() {}
    /// Start the wait after which the tap hint appears.
    virtual void restart_tap_hint() {}
    virtual void hide_tap_hint() {}
};

namespace ports {

inline Port<MenuPort> menus;
inline Port<KeyboardPort> keyboard;
inline Port<PausePort> pause_screen;
inline Port<ResultsPort> results;
inline Port<TutorialPort> tutorials;

} // namespace ports
} // namespace zuv
