/*
 * Moves a content rectangle along one axis behind a clipping window. Dragging shifts it at once
 * and builds up a speed, while the wheel lays up a distance; `on_late_frame` carries out both
 * while no drag is on, and reports the new position. Drag, wheel, glide and `set_position` all
 * move the content through `shift`, which keeps it within its ends.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuv {
namespace {

constexpr float glide_kept_per_frame = 0.96F;
constexpr float slowest_glide = 0.05F;
/// How quickly the speed of a drag follows the hand, and a turn of the wheel is carried out: a share each frame.
constexpr float easing = 0.3F;
/// One notch of the wheel, as a share of the window.
constexpr float wheel_notch = 0.15F;

} // namespace

void ScrollView::on_create() {
    rect().clips = true;
    if (!rect().graphic) {
        // Unseen, so that the gaps of the content can be dragged too.
        node().add<Image>(Picture{}, Colour{.a = 0});
    }
}

Box ScrollView::content_box() const {
    const Box box = content_->box();
    const Vec2 origin = content_->node().position();
    const Vec2 scale = content_->node().scale();
    return {origin + box.min * scale, origin + box.max * scale};
}

float ScrollView::slack() const {
    return content_ ? content_box().size()[axis_] - rect().size()[axis_] : 0;
}

float ScrollView::position() const {
    return slack() > 0 ? std::clamp((rect().box().min - content_box().min)[axis_] / slack(), 0.0F, 1.0F) : 0;
}

void ScrollView::set_position(float position) {
    velocity_ = wheel_distance_ = 0;
    if (content_) {
        shift((rect().box().min - content_box().min)[axis_] - position * slack());
    }
}

float ScrollView::shift(float distance) {
    if (!content_) {
        return 0;
    }
    const float hidden = (rect().box().min - content_box().min)[axis_];
    // `hidden` is what lies before the window's start. With content of 300, a window of 100 and 50
    // hidden, the move is kept between -150 and 50. Shorter content ignores the distance and goes
    // where its pivot says: at pivot 1 its far end meets the window's.
    const float allowed =
        slack() > 0 ? std::clamp(distance, hidden - slack(), hidden) : hidden - slack() * content_->pivot()[axis_];
    if (allowed != 0) {
        Vec3 place = content_->node().position();
        place[axis_] += allowed;
        content_->node().set_position(place);
    }
    return allowed;
}

void ScrollView::turn_wheel(float notches) {
    if (wheel_taken) {
        wheel_taken(notches);
        return;
    }
    const float towards_start = axis_ == static_cast<int>(Axis::vertical) ? -1 : 1;
    wheel_distance_ += towards_start * notches * wheel_notch * rect().size()[axis_];
    stop();
}

void ScrollView::drag_to(Vec2 point) {
    // The first call has no earlier point to measure from, so it just takes hold.
    if (const std::optional<float> previous = std::exchange(grip_, point[axis_])) {
        velocity_ = std::lerp(velocity_, shift(point[axis_] - *previous), easing);
    } else {
        drag_began();
    }
}

void ScrollView::let_go() {
    if (std::exchange(grip_, std::nullopt)) {
        drag_ended();
    }
}

void ScrollView::on_late_frame() {
    if (!dragging()) {
        const float wheel_step = wheel_distance_ * easing;
        wheel_distance_ = std::abs(wheel_step) > slowest_glide ? wheel_distance_ - wheel_step : 0;
        velocity_ = inertia && std::abs(velocity_) > slowest_glide ? velocity_ * glide_kept_per_frame : 0;
        // Going less far than asked means an end was met, so glide and wheel both end there.
        if (shift(velocity_ + wheel_step) != velocity_ + wheel_step) {
            velocity_ = wheel_distance_ = 0;
        }
    }
    // Starting from -1, outside the range of positions, makes the first check report.
    if (std::exchange(reported_position_, position()) != position()) {
        moved(reported_position_);
    }
}

ScrollView& add_scroll_view(Node& parent, Axis axis) {
    return add_rect(parent).node().add<ScrollView>(axis);
}

} // namespace zuv
