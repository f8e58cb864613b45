#pragma once

/// The arithmetic of the menu wheels: the short way to a place, and the ease that gets there.
namespace zuv::wheel_turn {

/// The angle that shows the same place as `target` and lies within half a turn of `current`, so that a wheel takes
/// the short way and arrives however far the place was stepped on, even over several turns.
float nearest_equivalent(float current, float target);

/// A wheel on its way to its place. Its speed builds up by at most a set amount a frame and is held to a share of
/// the way left, so that a wheel sets off gently, covers a long way quickly and settles without overshooting.
struct Turn {
    /// The most the speed grows in a frame, in degrees a frame: briskly under the player's hand, slowly while the menus
    /// navigate by themselves, so that the player can follow where they go.
    static constexpr float acceleration = 8;
    static constexpr float auto_navigation_acceleration = 0.3F;
    /// The way left over the speed wanted: the title wheel settles a little faster than a sub-menu's pages.
    static constexpr float title_deceleration = 6;
    static constexpr float page_deceleration = 7;

    float angle = 0;
    /// Degrees a frame, before the step's factor; the drones rise with it.
    float speed = 0;

    /// One frame towards `target`, which lies within half a turn (see `nearest_equivalent`).
    void towards(float target, float acceleration_now, float deceleration);
    /// With the pointer up, a wheel within a hint of its place is put on it and stops: true on that frame only.
    bool settle(float target);
};

/// The acceleration of the menu wheels now: slow while the menus navigate by themselves.
float acceleration_now();

/// The place after a step of `by` (one back or on), wrapping around a wheel of `count` places.
int stepped(int place, int by, int count);

} // namespace zuv::wheel_turn
