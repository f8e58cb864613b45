/*
 * Switches a toggle and its mark, and passes its group's single place on, so that the one chosen
 * before goes off.
 */
#include "engine/widgets/toggle.h"

namespace zuv {

void Toggle::set_on(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (mark_) {
        mark_->set_active(on);
    }
    take_over_group();
    changed(on);
}

Toggle& Toggle::marked_by(Node& mark) {
    mark_ = mark;
    mark.set_active(on_);
    return *this;
}

Toggle& Toggle::within(ToggleGroup& group) {
    group_ = group;
    take_over_group();
    return *this;
}

void Toggle::on_click() {
    if (!on_ || !group_ || group_->allow_none) {
        set_on(!on_);
    }
}

void Toggle::take_over_group() {
    if (on_ && group_) {
        // The handle and `on_` are settled before the old toggle goes off, so its listeners see
        // this one on.
        if (const Ref<Toggle> previous = std::exchange(group_->chosen_, this); previous && previous != this) {
            previous->set_on(false);
        }
    }
}

} // namespace zuv
