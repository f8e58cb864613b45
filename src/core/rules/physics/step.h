#pragma once

#include "core/level/disc_grid.h"
#include "core/rules/attempt_state.h"
#include "core/rules/course.h"
#include "core/rules/events.h"

namespace zuv {

/// One tick in the making: what the physics works on, and the notes that do not outlast the tick.
struct Step {
    const Course& course;
    AttemptState& state;
    AttemptObserver* observer;

    /// The cell of the wall probe, if it or a neighbour by index holds a coin; else 0.
    int cell_coin_index = 0;
    /// Jump cells reported; each bounces the player when the tick ends.
    int pending_bounces = 0;
    /// The player was teleported.
    bool teleport_fix = false;
    /// A speed boost began, and is first counted in the next tick.
    bool boost_began = false;

    template <typename Event>
    void raise(const Event& event) const {
        if (observer != nullptr) {
            observer->on_event(event);
        }
    }

    /// A faded platform is NONE, but a collected coin is still COIN: the edge report tells the two apart.
    CELL_ID GetCellAtTargetIndex(int index) const {
        const CELL_ID built = course.cell(index);
        return built == CELL_ID::FADE && state.cells.is_gone(index) ? CELL_ID::NONE : built;
    }

    /// The rotation as the player sees it: half a turn on from below the centre.
    float RotationValue() const {
        const float offset = state.player.height < 0 ? Utilities::half_turn : 0.0F;
        return Utilities::remainder_of(state.disc.rotationValue + offset, Utilities::full_turn);
    }
};

/// Zero counts as positive.
template <typename Number>
constexpr int sign_of(Number value) {
    return value < 0 ? -1 : 1;
}

} // namespace zuv
