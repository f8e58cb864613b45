/*
 * Turns frames into fixed physics steps through a debt of game time. begin_frame() adds the
 * frame's scaled worth; begin_step() then pays for one step per call, until it returns false and
 * seconds() and delta() speak of the frame again.
 */
#include "engine/time/game_time.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

// A frame is worth 5 units and a step 3: at scale 1, a debt of 5 pays one step and leaves 2, then
// 7 pays two and leaves 1.
constexpr double units_per_second = 300;
constexpr double frame_units = units_per_second / frames_per_second;
constexpr double step_units = units_per_second / steps_per_second;

} // namespace

void GameTime::set_scale(float scale) {
    scale_ = std::max(scale, 0.0F);
    if (scale_ == 0) {
        // Keeps only the part of a step: 7 becomes 1, so begin_step() has nothing to pay even
        // within this frame.
        owed_ = std::fmod(owed_, step_units);
    }
}

double GameTime::seconds() const {
    return (static_cast<double>(steps_) * step_units + (in_step_ ? 0 : owed_)) / units_per_second;
}

float GameTime::delta() const {
    return in_step_ ? step_seconds : frame_scale_ / frames_per_second;
}

float GameTime::step_fraction() const {
    return static_cast<float>(std::min(owed_ / step_units, 1.0));
}

void GameTime::begin_frame() {
    ++frame_;
    frame_scale_ = scale_;
    owed_ += frame_units * scale_;
}

bool GameTime::begin_step() {
    in_step_ = owed_ >= step_units;
    if (in_step_) {
        owed_ -= step_units;
        ++steps_;
    }
    return in_step_;
}

} // namespace zuv
