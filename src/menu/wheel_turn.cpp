#include "menu/wheel_turn.h"

#include "ui/screens/transitions.h"

#include <algorithm>
#include <cmath>

namespace zuv::wheel_turn {
namespace {

/// A frame covers this many times the speed: near its place a wheel covers a fifth or a sixth of the way left.
constexpr float step_factor = 1.2F;
/// Closer than this, in degrees, a wheel is on its place.
constexpr float arrived = 0.04F;

} // namespace

void Turn::towards(float target, float acceleration_now, float deceleration) {
    const float wanted = (target - angle) / deceleration;
    if (speed < wanted) {
        speed = std::min(speed + acceleration_now, wanted);
    } else if (speed > wanted) {
        speed = std::max(speed - acceleration_now, wanted);
    }
    // A speed that points away from the place (the target moved behind the wheel) is cut at once.
    if ((wanted > 0 && speed > wanted) || (wanted < 0 && speed < wanted)) {
        speed = wanted;
    }
    angle += speed * step_factor;
}

bool Turn::settle(float target) {
    if (angle == target || std::abs(target - angle) >= arrived) {
        return false;
    }
    angle = target;
    speed = 0;
    return true;
}

float acceleration_now() {
    return Transition_Manager::auto_nav ? Turn::auto_navigation_acceleration : Turn::acceleration;
}

float nearest_equivalent(float current, float target) {
    const float difference = std::remainder(target - current, 360.0F);
    return current + difference;
}

int stepped(int place, int by, int count) {
    if (count <= 0) {
        return 0;
    }
    return ((place + by) % count + count) % count;
}

} // namespace zuv::wheel_turn
