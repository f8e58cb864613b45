#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/group.h"

namespace zuv {

/// A passing card: it fades in over ten frames, holds until frame 50, fades out over the next ten and is gone after
/// frame 100. The level's name uses it on the way into a level.
class level_number_inactive final : public Component {
public:
    void on_create() override;
    void on_frame() override;

    float alpha() const { return this_alpha_; }

private:
    Ref<Group> this_canvas_group_;
    int timer_hide_delay_ = 0;
    float this_alpha_ = 0;
};

} // namespace zuv
