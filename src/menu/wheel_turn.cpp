#include "menu/wheel_turn.h"

#include <cmath>

namespace zuv::wheel_turn {
namespace {

constexpr float share_per_frame = 0.18F;
constexpr float arrived = 0.01F;

} // namespace

float nearest_equivalent(float current, float target) {
    const float difference = std::remainder(target - current, 360.0F);
    return current + difference;
}

float ease_towards(float current, float target) {
    const float left = target - current;
    return std::abs(left) < arrived ? target : current + left * share_per_frame;
}

int stepped(int place, int by, int count) {
    if (count <= 0) {
        return 0;
    }
    return ((place + by) % count + count) % count;
}

} // namespace zuv::wheel_turn
