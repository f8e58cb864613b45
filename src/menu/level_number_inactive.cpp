/*
 * Drives the opacity of a Group on its own node from a frame count, reusing a Group that is
 * already there, until the node destroys itself.
 */
#include "menu/level_number_inactive.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace zuv {
namespace {

constexpr int hold_until = 50;
constexpr int gone_after = 100;
constexpr float fade_per_frame = 0.1F;

} // namespace

void level_number_inactive::on_create() {
    Group* group = node().get<Group>();
    this_canvas_group_ = group ? group : &node().add<Group>();
    this_canvas_group_->set_alpha(0);
}

void level_number_inactive::on_frame() {
    ++timer_hide_delay_;
    // The count rises before this test, so frame 101 destroys the node and returns without setting
    // another alpha.
    if (timer_hide_delay_ > gone_after) {
        node().destroy();
        return;
    }
    if (timer_hide_delay_ < hold_until) {
        this_alpha_ = std::min(this_alpha_ + fade_per_frame, 1.0F);
    } else if (timer_hide_delay_ > hold_until) {
        this_alpha_ = std::max(this_alpha_ - fade_per_frame, 0.0F);
    }
    this_canvas_group_->set_alpha(this_alpha_);
}

} // namespace zuv
