/*
 * Carries out what a touched cell does. The handlers call report_cell, which raises the events,
 * switches the mode and applies the effect. Death and teleport act at once, a jump cell only adds
 * to pending_bounces for bounce to work off, and a speed cell starts a timer that step_speed_boost
 * counts on.
 */
#include "core/rules/physics/special_cells.h"

#include "core/rules/physics/ability_manager.h"
#include "core/rules/physics/ending.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zuv {
namespace {

/// A boost ends only on a multiple of this many ticks from its start: two music steps.
constexpr int boost_grid = 36;
/// A teleport above this height leads to the middle, any other to the top.
constexpr float warp_threshold = 1.5F;
constexpr float warp_exit_speed = 0.01F;

// Stops at 65535 instead of wrapping round to 0.
void add_one(std::uint16_t& count, bool counts = true) {
    if (counts && count < std::numeric_limits<std::uint16_t>::max()) {
        ++count;
    }
}

void start_speed_boost(Step& step) {
    SpeedBoost& boost = step.state.boost;
    if (!boost.is_active()) {
        step.boost_began = true;
    }
    // A second speed cell restarts the time but not framesActive, so the end stays on the grid of
    // the first start.
    boost.currentTimer = GameStats::step_length;
}

void teleport(Step& step) {
    PlayerState& player = step.state.player;
    const bool to_middle = player.height > warp_threshold;
    const int ring = to_middle ? GameStats::warpStartHeight : GameStats::levelStartHeightInCells;
    player.height = static_cast<float>(ring) * GlobalSettings::LAYER_THICKNESS;
    player.yVelocity = warp_exit_speed;
    // Only the way to the middle drops a waiting tap; after a teleport to the top it can still be
    // tried.
    if (to_middle) {
        player.buffered_ticks = 0;
    }
    // Keeps edge_platform_check from reporting another cell below the player in this tick.
    step.teleport_fix = true;

    bool& warped = step.state.appearance.warped;
    warped = !warped;
    step.raise(WarpEvent{warped});
}

void ActivateSpecialAbility(Step& step, Contact cell, bool first_overlap) {
    AbilityCounts& counts = step.state.counts;
    switch (cell.kind) {
    case CELL_ID::DEATH:
        die(step, Death::platform);
        break;
    case CELL_ID::JUMP:
        add_one(counts.num_1bounces);
        ++step.pending_bounces;
        break;
    case CELL_ID::SPEED:
        // Later reports of the same overlap must not restart the boost.
        if (first_overlap) {
            add_one(counts.num_2zoom);
            start_speed_boost(step);
        }
        break;
    case CELL_ID::FLOAT:
        add_one(counts.num_4float, first_overlap);
        step.state.handlers.previous_was_glide = true;
        break;
    case CELL_ID::TELEPORT:
        add_one(counts.num_5warp);
        teleport(step);
        break;
    case CELL_ID::STICKY:
        add_one(counts.num_6sticky);
        break;
    case CELL_ID::FADE:
        add_one(counts.num_7fade, first_overlap);
        step.state.cells.set_platform_to_activated(cell.index);
        break;
    default:
        break;
    }
}

// A float cell flashes once, and not again until a tap, a jump cell or a teleport clears the flag.
void flash_platform(Step& step, Contact cell) {
    bool& float_flashed = step.state.appearance.float_flashed;
    if (cell.kind == CELL_ID::JUMP || cell.kind == CELL_ID::TELEPORT) {
        float_flashed = false;
    }
    if (cell.kind != CELL_ID::FLOAT || !std::exchange(float_flashed, true)) {
        step.raise(PlatformFlashEvent{cell.kind, cell.index});
    }
}

} // namespace

void report_cell(Step& step, Contact cell, bool first_overlap) {
    // Several probes can find death in one tick; it should be seen and heard once.
    if (cell.kind == CELL_ID::DEATH && step.state.outcome != Outcome::playing) {
        return;
    }
    step.raise(AbilityCellOverlapEvent{cell.kind, first_overlap, cell.index});
    step.state.appearance.special_platform_type = cell.kind;
    step.raise(SpecialAbilityEvent{cell.kind, first_overlap, cell.index});
    // The mode changes before the effect, and the flash comes after both. Observers receive the
    // events in this order.
    PhysicsAbilityManager::OnPlatformHitFunction(step, cell.kind);
    ActivateSpecialAbility(step, cell, first_overlap);
    flash_platform(step, cell);
}

void step_speed_boost(Step& step) {
    SpeedBoost& boost = step.state.boost;
    if (!boost.is_active() || step.boost_began) {
        return;
    }
    boost.currentTimer += GameStats::step_length;
    boost.framesActive = (boost.framesActive + 1) % boost_grid;
    // The time is up after about 199 counted ticks, but the boost runs on to 216, which is 6 * 36.
    // If it is restarted after 50, the time is up at about 249 and it ends at 252.
    if (boost.currentTimer >= GameStats::speedBoostTimePeriod && boost.framesActive == 0) {
        boost = {};
        step.state.appearance.special_platform_type = CELL_ID::NONE;
        step.raise(OnSpeedEventFinished{});
        step.raise(SpecialAbilityFinishedEvent{CELL_ID::SPEED});
    }
}

void bounce(Step& step) {
    for (; step.pending_bounces > 0; --step.pending_bounces) {
        // The speed is set, not added: two jump cells in one tick launch the player no higher than
        // one. The handler is the one active now, so after a win it is the celebration's.
        PhysicsAbilityManager::active_pair(step.state).yPhysics->MakePlayerJump(step, GameStats::blueJumpHeight);
        step.state.player.inputAllowed_PlCt = true;
    }
}

} // namespace zuv
