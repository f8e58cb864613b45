/*
 * Each call that changes the attempt wraps course, state and observer in a short-lived Step for
 * the physics functions. A step moves the player before it collects coins, so a step that kills
 * can still win. The queries change nothing, so a caller can ask about a tap before stepping.
 */
#include "core/rules/attempt.h"

#include "core/rules/physics/ability_manager.h"
#include "core/rules/physics/coins.h"
#include "core/rules/physics/ending.h"
#include "core/rules/physics/player.h"
#include "core/rules/physics/special_cells.h"
#include "core/rules/physics/step.h"

#include <cstddef>

namespace zuv {

void Attempt::step(bool tap, AttemptObserver* observer) {
    Step step{*course_, state_, observer};
    if (!is_over()) {
        step_player(step, tap);
        collect_coins(step);
    }
    if (state_.cells.is_any_fading()) {
        state_.cells.step_fade_cells();
    }
    step_speed_boost(step);
    bounce(step);
}

bool Attempt::is_tap_due(std::span<const int> ticks) const {
    const auto next = static_cast<std::size_t>(solution_index(state_));
    // tick counts the steps played, so after 11 of them a tap listed for 12 is due.
    return next < ticks.size() && ticks[next] == state_.tick + 1;
}

bool Attempt::accepts_tap() const {
    return !is_over() && state_.player.inputAllowed_PlCt &&
           PhysicsAbilityManager::active_pair(state_).yPhysics->accepts_tap(state_);
}

void Attempt::complete(AttemptObserver* observer) {
    Step step{*course_, state_, observer};
    win(step);
}

void Attempt::kill(AttemptObserver* observer) {
    Step step{*course_, state_, observer};
    die(step, Death::platform);
}

CELL_ID Attempt::cell(int index) const {
    const CELL_ID built = course_->cell(index);
    // NONE is tested first because is_gone could read outside its array for an index beyond the
    // course.
    return built != CELL_ID::NONE && state_.cells.is_gone(index) ? CELL_ID::NONE : built;
}

} // namespace zuv
