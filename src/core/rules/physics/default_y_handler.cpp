#include "core/rules/physics/default_y_handler.h"

#include "core/rules/physics/probe.h"
#include "core/rules/physics/special_cells.h"

#include <cstdlib>

namespace zuv {
namespace {

/// Taps are refused for this many steps after floating, unless the player lands.
constexpr int steps_refused_after_float = 4;

/// The cells across the player's width in one ring.
struct Row {
    Contact front;
    Contact rear;
    Contact centre;

    /// The cell that stops the player, if it is solid.
    Contact hit() const {
        if (front.is_solid()) {
            return front;
        }
        return rear.is_solid() ? rear : centre;
    }
};

Contact rings_beyond(const Step& step, int index, int rings) {
    const int target = Utilities::GetCellOffsetFromIndex(index, 0, rings, step.RotationValue());
    return {target, step.GetCellAtTargetIndex(target)};
}

/// The rear probe's cell, or the one between the two probes when the player is wider than a cell.
int rear_body_cell(int front, int rear) {
    const int apart = std::abs(front - rear);
    return apart == 2 || apart == 3 ? rear + sign_of(front - rear) : rear;
}

/// Reports an ability cell that only one edge of the player has reached, which the landing probes can miss.
/// `y_direction` is -1 for the first ring below the player and 1 for the first above.
void edge_platform_check(Step& step, const Row& row, int y_direction) {
    const Contact hit = row.hit();
    const bool by_one_edge =
        row.centre.kind == CELL_ID::NONE && (row.front.kind == CELL_ID::NONE || row.rear.kind == CELL_ID::NONE);
    if (!by_one_edge || !Utilities::IsCellAnAbilityPlatform(hit.kind)) {
        return;
    }
    const bool takes_effect = hit.kind == CELL_ID::STICKY ? y_direction == 1 : y_direction == -1 && !step.teleport_fix;
    if (takes_effect) {
        report_cell(step, hit);
    }
}

void pause_after_float(HandlerMemory& memory) {
    if (memory.glide_bug_fix_timer < steps_refused_after_float) {
        ++memory.glide_bug_fix_timer;
        if (memory.previous_was_glide) {
            memory.inputAllowed = false;
        }
    }
}

void update_tap_permission(HandlerMemory& memory, float velocity) {
    const auto grace_is_over = [&memory] { return memory.inputTimer > GameStats::inputDisabledAfterPlatformFallDelay; };
    const bool rising = velocity > 0;
    if (!rising && !grace_is_over()) {
        memory.inputTimer += GameStats::step_length;
    }
    if (rising || grace_is_over() || memory.on_jump_cell) {
        memory.inputAllowed = false;
    }
}

} // namespace

void DefaultYPhysicsHandler::UpdateYPhysics(Step& step) const {
    AttemptState& state = step.state;
    apply_gravity(state.player);
    CheckForDeathCell(step, projected_height(state.player));
    pause_after_float(state.handlers);
    if (const Crossing crossing = next_crossing(state.player); crossing.frameDifference != 0) {
        sweep(step, crossing);
    }
    update_tap_permission(state.handlers, state.player.yVelocity);
    state.appearance.y_scale_for_effects = state.player.yVelocity;
}

/// Looks through the rings that the move crosses, nearest first, and stops the player at the first solid cell.
void DefaultYPhysicsHandler::sweep(Step& step, Crossing crossing) {
    const PlayerState& player = step.state.player;
    HandlerMemory& memory = step.state.handlers;
    const bool rising = player.yVelocity > 0;
    const float leading_row = rising ? Probe::head : Probe::feet;
    const float front_side = (rising ? GameStats::collisionBoundaryJumping : 1.0F) * player.currentDirection;

    const Probe probe(step, player.height);
    const int front = probe.GetArrayIndexForPlayer(front_side, leading_row);
    const int rear = probe.GetArrayIndexForPlayer(-front_side, leading_row);
    const int centre = probe.GetArrayIndexForPlayer(0, leading_row);
    const int outwards = sign_of(crossing.frameDifference);

    for (int passed = 0; passed < std::abs(crossing.frameDifference); ++passed) {
        const int rings = (passed + 1) * outwards;
        const Row row{rings_beyond(step, front, rings), rings_beyond(step, rear, rings),
                      rings_beyond(step, centre, rings)};
        memory.on_jump_cell = row.hit().kind == CELL_ID::JUMP;
        if (!row.hit().is_solid()) {
            continue;
        }

        // An edge that is inside a wall slides along it, unless the other edge is stopped too.
        const int body = row.front.is_solid() ? front : rear_body_cell(front, rear);
        const bool in_wall = rings_beyond(step, body, passed * outwards).is_solid();
        const int y_direction = player.height > 0 ? rings : -rings;
        if (!in_wall || (row.front.is_solid() && row.rear.is_solid())) {
            if (!rising) {
                memory.inputAllowed = true;
                memory.inputTimer = 0;
            }
            OnCellLanded(step, crossing, passed, 0, memory.default_platform);
        }
        if (!in_wall) {
            edge_platform_check(step, row, y_direction);
        }
        memory.previous_was_glide = false;
        memory.glide_bug_fix_timer = 0;
        return;
    }
}

bool DefaultYPhysicsHandler::accepts_tap(const AttemptState& state) const {
    return state.handlers.inputAllowed && state.player.yVelocity <= 0;
}

void DefaultYPhysicsHandler::OnInputPressed(Step& step) const {
    count_tap(step);
    MakePlayerJump(step, GameStats::heightToJump);
}

void DefaultYPhysicsHandler::MakePlayerJump(Step& step, float height) const {
    step.state.player.yVelocity = jump_speed(height);
    step.state.appearance.special_platform_type = CELL_ID::NONE;
    step.raise(PlayerJumpedEvent{});
}

} // namespace zuv
