#pragma once

#include "core/rules/attempt.h"
#include "engine/math/vectors.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace zuv {

class LevelSchematicManager;

/// Plays the scene's attempt: gives it the live or played-back taps, step by step, turns the disc after it, and raises
/// what it reports on the event bus. The rules themselves are `Attempt`'s.
class PlayerController final : public SceneSingleton<PlayerController>, private AttemptObserver {
public:
    explicit PlayerController(LevelSchematicManager& disc) : disc_(disc) {}

    /// Follows the bus's `OnCoinCollect`, once all its listeners have run.
    Signal<const OnCoinCollect&> OnCoinCollected;

    void set_level(const Level& level);
    /// A fresh attempt, waiting above the disc.
    void Reset();
    /// The next step is tick 1.
    void start() { started_ = true; }
    /// From the start to the win or the death.
    bool is_playing() const { return started_ && !attempt_.is_over(); }
    const Attempt& attempt() const { return attempt_; }
    int get_screen_tap_timer() const { return attempt_.tick(); }
    float get_player_position() const { return attempt_.height(); }
    /// The middle of the figure as it was last drawn, so within the step of a teleport where it was before.
    Vec3 GetPlayerGraphicPos() const;

    /// Wins with whatever coins are left.
    void complete() { attempt_.complete(this); }
    /// A limit of the daily challenge has been exceeded. Does nothing once the attempt is over.
    void kill_player_from_daily_challenges();

    void on_step() override;
    /// The first in a step.
    int order() const override { return -1; }

private:
    void raise_death();

    void on_event(const AttemptEvent& event) override;
    void handle(const TapMadeEvent& tap) const;
    void handle(const OnWallHitEvent& hit) const;
    void handle(const OnCoinCollect& coin) const;
    void handle(const OnPlayerDeath& death) { death_ = death; }
    void handle(const PlayerJumpedEvent& jump) const;
    void handle(const auto& event) const;

    LevelSchematicManager& disc_;
    Course course_{Level{}};
    Attempt attempt_{course_};
    bool started_ = false;
    /// Held to the end of its step, in which a win may still overrule it.
    std::optional<OnPlayerDeath> death_;
};

} // namespace zuv
