#include "ui/widgets/unlock_celebration.h"

#include "engine/math/random.h"
#include "engine/pending.h"
#include "engine/widgets/image.h"
#include "music/menu/menu_sounds.h"
#include "ui/popups/stack.h"

#include <algorithm>
#include <map>

namespace zuv {
namespace {

std::map<Congratulations::Unlock, Congratulations::FollowUp>& follow_ups() {
    static std::map<Congratulations::Unlock, Congratulations::FollowUp> table;
    return table;
}

/// The numbered panel that each kind of unlock rebuilds.
struct StalePanel {
    Congratulations::Unlock unlock;
    POP_UP_generic::PanelSlot slot;
};

constexpr StalePanel stale_panels[] = {
    {Congratulations::Unlock::editor_background, POP_UP_generic::PanelSlot::background_colours},
    {Congratulations::Unlock::nothing, POP_UP_generic::PanelSlot::music},
    {Congratulations::Unlock::palette_cell, POP_UP_generic::PanelSlot::palette},
    {Congratulations::Unlock::canvas_size, POP_UP_generic::PanelSlot::canvas_size},
    {Congratulations::Unlock::profile_colour, POP_UP_generic::PanelSlot::my_level_colours},
    {Congratulations::Unlock::camera_effect, POP_UP_generic::PanelSlot::camera_effects},
    {Congratulations::Unlock::music_shape, POP_UP_generic::PanelSlot::shape_effects},
    {Congratulations::Unlock::instant_replay, POP_UP_generic::PanelSlot::instant_replay},
};

} // namespace

void Congratulations::set_follow_up(Unlock unlock, FollowUp follow_up) {
    follow_ups()[unlock] = std::move(follow_up);
}

void Congratulations::unlock_padlock(Unlock unlock_type, int index, float x_pos, float y_pos) {
    if (unlocking) {
        finish();
    }
    unlock_complete_ = unlock_type == Unlock::world ? 60 : 10;
    unlocking = true;
    POP_UP_generic::first_pop_up_onscreen = 1;
    this_unlock_type_ = unlock_type;
    this_index_ = index;
    temp_x = x_pos;
    temp_y = y_pos;
    if (canvas_parent_) {
        local_back_fade_ =
            &add_image(*canvas_parent_, {}, Colour{0, 0, 0, 0.4F}).stretched().named("unlock backdrop").node();
    }
    timer1_ = 0;
    zoom_cam_z_ = cam_z_target_sub_menu;
    zoom_cam_z_this_target_ = cam_z_target_sub_menu - 20;
}

void Congratulations::on_frame() {
    if (!unlocking) {
        return;
    }
    ++timer1_;
    if (this_unlock_type_ == Unlock::world) {
        zoom_cam_z_ += (zoom_cam_z_ - zoom_cam_z_this_target_) / -40;
        if (change_cam_z) {
            change_cam_z(zoom_cam_z_);
        }
    }
    if (timer1_ >= unlock_complete_) {
        finish();
    }
}

void Congratulations::finish() {
    unlocking = false;
    // The panel that showed the item locked goes at once; the follow-up builds it again with the item unlocked.
    if (const auto panel = std::ranges::find(stale_panels, this_unlock_type_, &StalePanel::unlock);
        panel != std::end(stale_panels)) {
        POP_UP_generic::destroy_pop_up(static_cast<int>(panel->slot));
    }
    if (const auto follow_up = follow_ups().find(this_unlock_type_); follow_up != follow_ups().end()) {
        follow_up->second(this_index_);
    } else {
        PENDING("build again what was unlocked");
    }
    if (AUDIO_UI_play_controller* sounds = AUDIO_UI_play_controller::find()) {
        if (this_unlock_type_ == Unlock::world) {
            sounds->play_unlock_world_sound();
        } else {
            sounds->play_unlock_generic_sound();
        }
    }
    if (local_back_fade_) {
        local_back_fade_->destroy();
    }
    POP_UP_generic::first_pop_up_onscreen = 0;
}

void congrats_shake_explode::on_create() {
    this_x_pos_ = node().position().x;
    this_y_pos_ = node().position().y;
}

void congrats_shake_explode::on_frame() {
    shake_range_ += 0.1F;
    const float shake_x = rng().range(-shake_range_, shake_range_);
    const float shake_y = rng().range(-shake_range_, shake_range_);
    node().set_position({this_x_pos_ + shake_x, this_y_pos_ + shake_y, 1});
}

} // namespace zuv
