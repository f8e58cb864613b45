/*
 * Counts the physics steps of an attempt, turns them into steps of the loop and shows the node
 * briefly when a step divisible by the interval begins. A reset starts the count again.
 */
#include "music/on_screen_beat.h"

#include "core/events/events.h"
#include "core/level/disc_grid.h"
#include "core/rules/game_stats.h"
#include "engine/scene/events.h"
#include "engine/scene/routine.h"
#include "music/music_clock.h"

#include <cmath>

namespace zuv {
namespace {

constexpr double onScreenTime = 0.05;
constexpr double half_column_degrees = Utilities::full_turn / steps_per_loop / 2;
// The time the disc takes to turn half a column, in physics steps.
constexpr double steps_behind = half_column_degrees * steps_per_second / GameStats::basePlayerSpeedDegreesPerSecond;

} // namespace

void OnScreenBeat::on_create() {
    obj_->set_active(false);
    EventsManager::AddListener<ResetEvent>(*this, [this] { steps_played_ = 0; });
}

void OnScreenBeat::on_step() {
    if (!attempt_.under_way()) {
        return;
    }
    // Early counts come out negative. Truncation alone would make -0.5 into step 0 and blink too
    // soon; `floor` makes it -1.
    const double music_steps = (++steps_played_ - steps_behind) / physics_steps_per_music_step;
    const int step = static_cast<int>(std::floor(music_steps)) % steps_per_loop;
    if (step != currentSegment_ && step % interval_ == 0 && obj_) {
        blink();
    }
    currentSegment_ = step;
}

void OnScreenBeat::blink() {
    obj_->set_active(true);
    after(*obj_, delay(onScreenTime), [&shown = *obj_] { shown.set_active(false); });
}

} // namespace zuv
