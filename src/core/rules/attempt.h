#pragma once

#include "core/rules/attempt_state.h"
#include "core/rules/course.h"
#include "core/rules/events.h"

#include <span>

namespace zuv {

/// One try at a level, from the end of the start spin to the win or the death: the rules of the game, with no scene.
/// It is a plain value. A copy plays on by itself, and a new one is a reset.
class Attempt {
public:
    /// The course must outlive the attempt and its copies.
    explicit Attempt(const Course& course, const AttemptState& state = {}) : course_(&course), state_(state) {}
    explicit Attempt(const Course&&, const AttemptState& = {}) = delete;

    /// Plays one tick. Once the attempt is over the player and the disc stand still, and only fade cells and the
    /// speed boost run out.
    void step(bool tap, AttemptObserver* observer = nullptr);

    /// Whether a playback of these tap ticks taps in the next step. It waits for each tap to be accepted before it
    /// looks at the next one, so a tap that never is stalls the rest.
    bool is_tap_due(std::span<const int> ticks) const;
    /// Whether a tap in the next step would be accepted there and then.
    bool accepts_tap() const;

    /// Wins with coins left, as at a daily challenge's coin target. Does nothing when already won.
    void complete(AttemptObserver* observer = nullptr);
    /// Ends the attempt as a death cell would. Does nothing when it is over.
    void kill(AttemptObserver* observer = nullptr);

    const Course& course() const { return *course_; }
    const AttemptState& state() const { return state_; }

    Outcome outcome() const { return state_.outcome; }
    bool is_over() const { return state_.outcome != Outcome::playing; }
    int tick() const { return state_.tick; }
    /// Taps that were accepted.
    int taps() const { return state_.tapsCompleted; }
    int coins() const { return state_.coinsCollected; }
    float height() const { return state_.player.height; }
    float rotation() const { return state_.disc.rotationValue; }
    PHYSICS_ABILITY_CHANGE ability() const { return state_.player.activeAbility; }
    /// The cell as it is now: NONE for a collected coin and a faded platform.
    CELL_ID cell(int index) const;

private:
    const Course* course_;
    AttemptState state_;
};

} // namespace zuv
