#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/singleton.h"

namespace zuv {

class LevelSchematicManager;

/// Times the celebration between the last coin and the results, and turns the disc on its own from the last coin to
/// the next reset, behind the results too. A tap, the action key or its end button ends it early.
class CelebrationManager final : public SceneSingleton<CelebrationManager> {
public:
    /// Steps after which the celebration ends by itself, for every level until the next `set_delay_time`.
    static inline int win_screen_delay = 288;

    /// 1 for the plain celebration, 2 for the long one of a level with effects; any other value changes nothing.
    static void set_delay_time(int delay);

    /// `end_button` is shown while the celebration runs.
    CelebrationManager(LevelSchematicManager& disc, Node& end_button) : disc_(disc), endButton(end_button) {}

    /// Announces the end, once. Does nothing when no celebration runs.
    void EndCelebration();
    bool is_running() const { return start_timer; }

    void on_create() override;
    void on_step() override;
    /// Before the player, so that the step of the last coin is not counted.
    int order() const override { return -2; }

private:
    Routine EndOfGameMove();
    void on_reset();

    /// Degrees a second; the disc turns by a hundredth of it each frame.
    static constexpr float endOfGameRotateSpeed = 20.833332F;

    LevelSchematicManager& disc_;
    Node& endButton;
    int currentDirection = 1;
    int timer1 = 0;
    bool start_timer = false;
    Ref<Task> turning_;
};

} // namespace zuv
