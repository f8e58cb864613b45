#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/text.h"

namespace zuv {

class Button;
class Scroll_pop_ups;

/// What the player can do to an attempt while it runs: pause it and resume, retry or leave from the pause pop-up.
/// The pop-up is built at the first pause and kept, hidden, for every later one in the same game scene.
class PausePopUp final : public SceneSingleton<PausePopUp> {
public:
    void on_create() override;
    void on_destroy() override;

    /// Opens the pop-up and stops the game's clock and the music.
    void Activate();
    /// Closes the pop-up; its close action then unpauses.
    void Resume();
    /// Unpauses at once: the time scale of before the pause, and the music shifted by the paused span.
    void Deactivate();
    void RETRY_LEVEL(bool from_pause_menu);
    void OnRetryPressed(bool from_pause_menu);
    /// Leaves the level for the menus.
    void OnBackPressed();
    /// The back key in the game: closes what is open over the pause, or pauses.
    void android_back_button_pressed();
    bool check_background_alpha() const;

    /// A new attempt brings the pause button back, outside the desktop edition.
    void Reset();
    void hide_pause_button();
    void unhide_pause_button();
    void set_pause_previous(float new_time) { previousTimeScale_ = new_time; }

    bool showing() const;

private:
    void build_pop_up();
    void write_targets();

    float previousTimeScale_ = 1;
    /// The level is being left: nothing pauses it again.
    bool leaving_ = false;
    Ref<Node> pause_button_;
    Ref<Node> pauseUI_;
    Ref<Node> pop_back_;
    Ref<Scroll_pop_ups> animator_;
    Ref<Text> text_time_;
    Ref<Text> text_taps_;
    Ref<Text> text_time_target_;
    Ref<Text> text_taps_target_;
    Ref<Text> text_time_bonus_;
    Ref<Text> text_taps_bonus_;
};

} // namespace zuv
