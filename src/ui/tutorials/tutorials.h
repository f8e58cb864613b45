#pragma once

#include "engine/scene/singleton.h"
#include "state/store/prompts.h"

#include <functional>
#include <string>

namespace zuv {
class Node;
}

/// Where the tutorials stand: the tap hint of the first levels, the create tutorial (stages 0 to 15) and the
/// taps-solution tutorial (stages 20 to 23). The create tutorial's stage and its count of painted cells are kept
/// with the game's state. Other screens read these to move a tutorial on, and to refuse what would
/// leave it. Each caller advances a tutorial only while the index stands at the stage it owns.
namespace zuv::TUTORIALS {

/// A tutorial is running, and most closes and menu moves are refused.
inline bool tutorial_active = false;
inline bool tutorial_taps_solution_active = false;
/// Taps-solution cards shown; the next stage is 20 plus this.
inline int tutorial_taps_solution_index = 0;
/// The world that the unlock-world prompt offers; 0 for none.
inline int show_new_available_world = 0;

/// The tap hint's wait, in 60ths of a second, and whether it runs.
inline float timer = 0;
inline bool timer_start = false;

/// The card of a stage: its title, its text and the stage. The catalogue's tutorial card gives it.
inline std::function<void(const std::string& title, const std::string& details, int stage)> show_card;
/// Closes the card with its animation.
inline std::function<void()> destroy_card;

/// Starts the wait after which the tap hint shows, unless the build records videos.
void TUTORIAL_show_tap_screen();
/// Stops the wait and takes the tap hint away.
void TUTORIAL_hide_tap_screen();
void TUTORIAL_CREATE(int stage_index);
/// A new scene holds none of the last scene's cards: the create tutorial's card shown last comes back in it, without
/// moving the tutorial on. Nothing while the tutorial does not run.
void show_create_card_again();
void TUTORIAL_TAPS_SOLUTIONS(int stage_index);

/// Runs the tutorials in a scene: the tap hint's wait and icon, and the end of the create tutorial. One per scene.
class Tutorials_driver final : public SceneSingleton<Tutorials_driver> {
public:
    void on_create() override;
    void on_frame() override;
    void hide_tap_icon();
    bool tap_icon_shown() const { return static_cast<bool>(image_tap_icon_clone_); }
    /// The canvas of the tutorial's cards, over the pop-ups: a stage's card speaks of the pop-up that the stage
    /// opens (the pause pop-up of the test play, the slot list, the name entry). The question that leaves the
    /// tutorial opens on it too, over the card.
    Node* canvas() const { return parent_canvas_.get(); }

private:
    Ref<Node> parent_canvas_;
    /// The tap hint's, over the game and under the pop-ups.
    Ref<Node> hint_canvas_;
    Ref<Node> image_tap_icon_clone_;
    int pop_up_timer_ = 0;

public:
    /// A card was just shown.
    void restart_card_timer() { pop_up_timer_ = 0; }
};

} // namespace zuv::TUTORIALS
