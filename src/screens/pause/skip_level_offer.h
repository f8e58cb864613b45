#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/button.h"

namespace zuv {

/// The offer to buy the completion of a built-in level that the player is stuck on. Every reset decides whether
/// this attempt offers it; while its purchase question is open the game stands still.
class skip_level_controller final : public SceneSingleton<skip_level_controller> {
public:
    /// Starts before the third try.
    static constexpr int tries_before_the_offer = 3;

    void on_create() override;

    void check_if_skip_should_be_visible();
    /// Shows the button, unless this attempt does not qualify or a daily challenge is being played.
    void unhide_skip_button();
    void hide_skip_button();
    void clicked();
    void pause_game();
    /// Ends the freeze of `pause_game`: also when a skip question that somebody else opened closes.
    void un_pause_game();

    bool button_shown() const;

private:
    Ref<Node> skip_level_button_;
    float previousTimeScale_ = 0;
    bool permanently_hide_ = true;
};

/// Records the current built-in level as completed, takes back what the completion paid and `price` bits, and goes
/// on to the next level through the moment between levels.
void skip_the_level(int price);

} // namespace zuv
