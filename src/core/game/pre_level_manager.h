#pragma once

#include "engine/scene/singleton.h"

namespace zuv {

class LevelSchematicManager;
class PlayerController;

/// The time between a reset and play: the disc idles until the start press, then spins to angle zero.
class PreLevelManager final : public SceneSingleton<PreLevelManager> {
public:
    PreLevelManager(LevelSchematicManager& disc, PlayerController& player, Node& start_button)
        : disc_(disc), player_(player), startButton(start_button) {}

    /// Waits for the start press; a playback presses it at once.
    void Reset();
    void OnStartPressed();

    void on_frame() override;

private:
    Routine idle_turn();
    Routine spin_to_start();
    void turn_by(Routine routine);
    void start_play();

    LevelSchematicManager& disc_;
    PlayerController& player_;
    Node& startButton;
    /// No press is awaited: before the first reset, and from an accepted press on.
    bool starting = true;
    Ref<Task> turning_;
};

} // namespace zuv
