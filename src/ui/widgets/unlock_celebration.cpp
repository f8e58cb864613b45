#include "ui/widgets/unlock_celebration.h"

#include "effects/rings/create_ripples.h"
#include "engine/math/random.h"
#include "engine/unconnected.h"
#include "engine/widgets/image.h"
#include "engine/widgets/line_graphic.h"
#include "music/menu/menu_sounds.h"
#include "ui/popups/stack.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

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

/// Rings of the large explosion, widest and boldest first. In canvas units, so far larger than the disc's rings.
constexpr float ring_widths[] = {14, 10, 6};
constexpr float ring_growths[] = {26, 20, 14};

/// Where the explosion bursts on the unlock canvas: above the wheel's centre, in front of it.
constexpr Vec3 explosion_place{0, 500, -20};
/// How far beyond its resting depth the camera is pushed, so that it leans in again.
constexpr float camera_push = 50;

/// Holds the rings of one explosion and goes once they have all ended.
class ripples_large final : public Component {
public:
    void on_frame() override {
        if (node().child_count() == 0) {
            node().destroy();
        }
    }
};

void call(const std::function<void(float)>& hand, float depth, std::string_view what) {
    if (hand) {
        hand(depth);
    } else {
        nothing_connected(what);
    }
}

void make_ripples_large() {
    Node* canvas = Congratulations::hands.canvas_unlock_world_parent
                       ? Congratulations::hands.canvas_unlock_world_parent()
                       : nullptr;
    if (!canvas) {
        nothing_connected("burst the large explosion on the menus' unlock canvas");
        return;
    }
    Node& explosion = canvas->add_child("large explosion");
    explosion.set_position(explosion_place);
    explosion.add<ripples_large>();
    const auto material = make_material(Colour{1, 1, 1, 0.9F}, Blend::alpha);
    for (std::size_t ring = 0; ring < std::size(ring_widths); ++ring) {
        RippleShape shape;
        // Round even when it spans the screen: all the points a ring has, a little more than a turn.
        shape.max_trails = create_ripples::max_points;
        shape.rotation_offset = 3.7F;
        shape.initial_line_width = ring_widths[ring];
        shape.ripple_radius = 20;
        shape.ripple_radius_acc = ring_growths[ring];
        shape.decelerationThreshold = 1;
        shape.decellerationRate = 0.6F;
        // Every ring thins out in about one second, the narrower ones a little sooner.
        shape.lineWidthReductionRate = ring_widths[ring] / 60;
        shape.destroyThreshold = 0.2F;
        shape.parentToLevel = false;
        shape.not_pooled = true;
        Node& circle = explosion.add_child("ring");
        circle.add<create_ripples>(shape, material).Activate();
        // The menus are a canvas that covers the world, so the rings are drawn with it.
        circle.add<LineGraphic>();
    }
}

} // namespace

void Congratulations::create_explosion_large() {
    make_ripples_large();
    call(hands.change_cam_z_target, cam_z_target_sub_menu, "aim the menu camera at the sub-menu's depth");
    call(hands.change_cam_z, cam_z_target_sub_menu + camera_push, "push the menu camera back");
}

void Congratulations::create_explosion_large_MAIN_MENU() {
    make_ripples_large();
    if (AUDIO_UI_play_controller* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_unlock_world_sound();
    }
}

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
    if (hands.set_can_swipe) {
        hands.set_can_swipe(false);
    } else {
        nothing_connected("keep the menu wheel still while the celebration runs");
    }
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
    if (unlock_type == Unlock::world && !hands.change_cam_z) {
        nothing_connected("lean the menu camera in");
    }
}

void Congratulations::on_frame() {
    if (!unlocking) {
        return;
    }
    ++timer1_;
    if (this_unlock_type_ == Unlock::world) {
        zoom_cam_z_ += (zoom_cam_z_ - zoom_cam_z_this_target_) / -40;
        if (hands.change_cam_z) {
            hands.change_cam_z(zoom_cam_z_);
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
    } else if (this_unlock_type_ != Unlock::nothing) {
        nothing_connected("the follow-up that shows an unlocked item");
    }
    if (this_unlock_type_ == Unlock::world) {
        create_explosion_large();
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
    // The themed worlds open at once inside the world's follow-up, so nothing holds the wheel past this point.
    if (hands.set_can_swipe) {
        hands.set_can_swipe(true);
    }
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
