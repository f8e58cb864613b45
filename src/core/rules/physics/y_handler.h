#pragma once

#include "core/rules/physics/step.h"

#include <cstdint>

namespace zuv {

/// The vertical half of the physics: gravity, jumps and landings. There is one subclass for each mode.
class BaseYPhysicsHandler {
public:
    /// Sets this tick's vertical speed, and the height if the player lands. The move itself comes later.
    virtual void UpdateYPhysics(Step& step) const = 0;
    virtual bool accepts_tap(const AttemptState& state) const = 0;
    /// Carries out a tap that the handler accepts.
    virtual void OnInputPressed(Step& step) const = 0;
    /// Starts a rise of `height` units, in the modes that can jump.
    virtual void MakePlayerJump(Step& /*step*/, float /*height*/) const {}

    virtual ~BaseYPhysicsHandler() = default;

protected:
    /// The rings that a move crosses, counted from the centre in both halves of the disc.
    struct Crossing {
        int currentLayer;
        /// Positive away from the centre.
        int frameDifference;
    };

    /// How much faster than the plain gravity the motion runs. Jump heights stay in world units.
    static constexpr float timeScale = 10;
    static constexpr float gravity = GlobalSettings::DEFAULT_GRAVITY * timeScale;

    static void apply_gravity(PlayerState& player) { player.yVelocity += gravity * GameStats::step_length; }
    static float projected_height(const PlayerState& player) {
        return player.height + player.yVelocity * GameStats::step_length;
    }
    static float jump_speed(float height);
    /// For the head when rising, else for the feet.
    static Crossing next_crossing(const PlayerState& player);
    static void count_tap(Step& step);

    /// Stops the player on the edge of the ring that it reaches after `rings_passed` of the crossing, `lift` higher,
    /// and reports the ability cell that it touches there. `platform` is the handler's memory of the last one.
    static void OnCellLanded(Step& step, Crossing crossing, int rings_passed, float lift, std::int16_t& platform);
    /// Reports a death cell at a corner of a player at that height.
    static void CheckForDeathCell(Step& step, float height);
};

} // namespace zuv
