#include "core/rules/physics/y_handler.h"

#include "core/rules/physics/probe.h"
#include "core/rules/physics/special_cells.h"

#include <array>
#include <cmath>
#include <optional>

namespace zuv {
namespace {

using GlobalSettings::LAYER_THICKNESS;

/// The side of the landing probes.
constexpr float platformRange = 0.6F;
/// The side of the corners that a death cell kills.
constexpr float death_corner = 0.8F;
/// The room left in a ring by a player whose head is at its top.
constexpr float head_room = 0.27F;
/// How far into the platform the landing probes look.
constexpr float probe_depth = 0.1F;

/// The ability platform at the player's feet: under its centre if both edges are on one, else under the edge that is.
std::optional<Contact> ability_platform(const Probe& probe) {
    const auto stands_on_one = [&probe](float side) {
        return Utilities::IsCellAnAbilityPlatform(probe.at(side, Probe::feet).kind) &&
               !probe.at(side, Probe::head).is_solid();
    };
    const bool left = stands_on_one(-platformRange);
    const bool right = stands_on_one(platformRange);
    if (!left && !right) {
        return std::nullopt;
    }
    const float edge = left ? -platformRange : platformRange;
    return probe.at(left && right ? 0.0F : edge, Probe::feet);
}

void report_platform(Step& step, const Probe& probe, std::int16_t& last_platform, bool report_sticky) {
    const std::optional<Contact> platform = ability_platform(probe);
    if (platform && (report_sticky || platform->kind != CELL_ID::STICKY)) {
        report_cell(step, *platform, platform->index != last_platform);
    }
    last_platform = static_cast<std::int16_t>(platform ? platform->index : Utilities::no_cell);
}

void report_ceiling(Step& step, const Probe& probe, std::int16_t& last_platform) {
    const Contact above = probe.at(0, Probe::overhead);
    if (above.is_solid()) {
        if (above.kind == CELL_ID::STICKY || above.kind == CELL_ID::FADE) {
            report_cell(step, above);
        }
        return;
    }
    for (const float side : {-platformRange, platformRange}) {
        if (const Contact corner = probe.at(side, Probe::head); corner.kind == CELL_ID::FADE) {
            report_cell(step, corner);
            return;
        }
    }
    report_platform(step, probe, last_platform, true);
}

void report_floor(Step& step, const Probe& probe, std::int16_t& last_platform) {
    if (!probe.at(0, Probe::head).is_solid()) {
        report_platform(step, probe, last_platform, false);
    }
}

} // namespace

float BaseYPhysicsHandler::jump_speed(float height) {
    return std::sqrt(gravity * -2 * height);
}

BaseYPhysicsHandler::Crossing BaseYPhysicsHandler::next_crossing(const PlayerState& player) {
    const float leading_edge = (player.yVelocity > 0 ? GlobalSettings::PLAYER_HEIGHT : 0.0F) + player.height;
    const int from = std::abs(Utilities::ConvertHeightToLayer(leading_edge));
    const int to = std::abs(Utilities::ConvertHeightToLayer(leading_edge + player.yVelocity * GameStats::step_length));
    return {from, to - from};
}

void BaseYPhysicsHandler::count_tap(Step& step) {
    ++step.state.tapsCompleted;
    step.raise(Player_Taps_For_Event{});
}

void BaseYPhysicsHandler::OnCellLanded(Step& step, Crossing crossing, int rings_passed, float lift,
                                       std::int16_t& platform) {
    PlayerState& player = step.state.player;
    const float velocity = player.yVelocity;
    if (velocity != 0) {
        player.inputAllowed_PlCt = true;
        step.raise(OnCeilingOrFloorHit{velocity});
    }
    player.yVelocity = 0;

    const int rings = crossing.frameDifference;
    const bool upper_half = player.height > 0;
    const float edge = static_cast<float>(crossing.currentLayer + sign_of(rings) * rings_passed) * LAYER_THICKNESS;
    player.height = upper_half ? lift + edge : lift - edge;
    if (upper_half ? rings > 0 : rings < 0) {
        player.height += head_room;
    }

    // In the lower half even a head hit looks downwards. Solutions rely on that.
    const bool look_down = upper_half ? rings < 0 : rings != 0;
    const Probe probe(step, player.height + (look_down ? -probe_depth : probe_depth));
    if (velocity > 0) {
        report_ceiling(step, probe, platform);
    } else {
        report_floor(step, probe, platform);
    }
}

void BaseYPhysicsHandler::CheckForDeathCell(Step& step, float height) {
    const Probe probe(step, height);
    const auto corners = [&probe](float row) {
        return std::array{probe.at(-death_corner, row), probe.at(death_corner, row)};
    };
    const std::array lower = corners(Probe::feet);
    const std::array upper = corners(Probe::head);

    // A solid cell at the other corner of the same side shields the player. The last cell found is reported.
    const Contact* killer = nullptr;
    for (const int side : {0, 1}) {
        if (lower[side].kind == CELL_ID::DEATH && upper[side].kind == CELL_ID::DEATH) {
            killer = &upper[side];
        } else if (lower[side].kind == CELL_ID::DEATH && !upper[side].is_solid() && upper[side].index > 0) {
            killer = &lower[side];
        }
    }
    for (const int side : {0, 1}) {
        if (upper[side].kind == CELL_ID::DEATH && !lower[side].is_solid()) {
            killer = &upper[side];
        }
    }
    if (killer != nullptr) {
        report_cell(step, *killer);
    }
}

} // namespace zuv
