/*
 * Collects coins by angle rather than by contact. The horizontal handler leaves the index of its
 * wall probe in the step, and collect_coins tests that cell and its two neighbours against the
 * current rotation. Each hit is removed, counted and reported, and the last one goes on to win.
 */
#include "core/rules/physics/coins.h"

#include "core/rules/physics/ending.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace zuv {
namespace {

using Utilities::full_turn;
using Utilities::half_turn;

/// The middle of the coin's cell, counter-clockwise from the top of the disc.
float start_angle(int index) {
    // Segments count the other way, hence the subtraction: with cells 30 degrees wide, segment 2
    // gives 360 - 30 * 2.5 = 285.
    const float width = Utilities::GetRotationOfSegmentInLayer(Utilities::ConvertIndexToLayer(index));
    return full_turn - width * (static_cast<float>(Utilities::ConvertIndexToSegment(index)) + 0.5F);
}

/// The degrees on either side of the vertical within which the coin can be collected; more near the centre.
float window(int index) {
    constexpr float least = 3.5F;
    constexpr float extra_in_ring_2 = 5.0F;
    // A quotient of 3 gives 2 here, and so a reach of 5 / 2 + 3.5 = 6 degrees.
    const int this_layer = index / GlobalSettings::SEGMENTS_IN_LOWER_LAYER - 1;
    return extra_in_ring_2 / static_cast<float>(this_layer) + least;
}

bool is_in_window(int index, float rotation) {
    const float angle = std::abs(Utilities::remainder_of(rotation + start_angle(index) - half_turn, full_turn));
    const float reach = window(index);
    // Both ends of the vertical count. With a reach of 6, angles of 4, 357 and 176 pass, and 90
    // does not.
    return angle > full_turn - reach || angle < reach || (angle > half_turn - reach && angle < half_turn + reach);
}

glm::vec3 location(int index, float rotation) {
    constexpr float above_ring = 0.6F;
    const auto ring = static_cast<float>(Utilities::ConvertIndexToLayer(index));
    const float radius = GlobalSettings::LAYER_THICKNESS * ring + above_ring;
    const float angle = glm::radians(start_angle(index) + rotation);
    return {-radius * std::sin(angle), radius * std::cos(angle), OnCoinCollect::depth};
}

void collect(Step& step, int index) {
    AttemptState& state = step.state;
    state.cells.remove(index);
    // The coin's own event goes out before those of the win.
    const bool is_final = ++state.coinsCollected == step.course.coin_count();
    step.raise(OnCoinCollect{location(index, state.disc.rotationValue), index, is_final});
    if (is_final) {
        win(step);
    }
}

} // namespace

void collect_coins(Step& step) {
    if (step.cell_coin_index == 0) {
        return;
    }
    const AttemptState& state = step.state;
    for (int index = step.cell_coin_index - 1; index <= step.cell_coin_index + 1; ++index) {
        // The outcome is read anew for each index, so a win ends the collecting, while a death in
        // this tick does not.
        if (state.outcome != Outcome::won && step.course.has_coin(index) && !state.cells.is_gone(index) &&
            is_in_window(index, state.disc.rotation_of_level)) {
            collect(step, index);
        }
    }
}

} // namespace zuv
