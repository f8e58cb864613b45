/*
 * Small behaviours that a node carries to fade, scale, switch or redraw itself. Most take their
 * group or starting scale in on_create and use it in on_frame, so creation must come first.
 * Several follow shared state that they only read: the menu's zoom layer and game state, the
 * transition flags, the intro's stage and the music step. Steps and delays are counted in frames,
 * not in seconds.
 */
#include "ui/widgets/small_widgets.h"

#include "core/status/open_menu.h"
#include "effects/effects_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "music/music_clock.h"
#include "ui/layout/ui_layout.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/intro.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// The camera is heading for the game.
bool heading_for_game() {
    return Create_Main_Menu::target_menu_zoom_layer == 3;
}

// The group's own alpha is the running value here, so a change made to it elsewhere carries into
// the next step.
void add_to(Group& group, float change) {
    group.set_alpha(group.alpha() + change);
}

} // namespace

void Change_Alpha::on_create() {
    group_ = node().get<Group>();
    if (group_) {
        group_->set_alpha(0);
    }
}

void Change_Alpha::on_frame() {
    // The delay counts only frames in game state 1. The group is fetched with get, which may find
    // none, so it is checked here.
    if (!group_ || Create_Main_Menu::game_state != 1) {
        return;
    }
    ++timer1_;
    if (timer1_ > timer_alpha_delay_ && !heading_for_game() && this_alpha_ < 1) {
        this_alpha_ += 0.2F;
        group_->set_alpha(this_alpha_);
    }
}

void Change_scale::on_create() {
    this_scale_ = node().scale().x;
    new_scale_ = 1.3F * this_scale_;
    node().set_scale(new_scale_);
}

void Change_scale::on_frame() {
    if (new_scale_ > this_scale_) {
        // Each frame removes a third of the excess. With a resting scale of 1, the scale goes from
        // 1.3 to 1.2 and then to about 1.13.
        new_scale_ += (new_scale_ - this_scale_) / -3;
        node().set_scale(new_scale_);
    }
}

void Change_scale::pop_again() {
    // The resting scale is the one read at creation, so popping again in the middle of a pop does
    // not build up.
    new_scale_ = 1.3F * this_scale_;
    node().set_scale(new_scale_);
}

void alpha_fade_out::on_create() {
    group_ = &node().get_or_add<Group>();
    group_->set_alpha(1);
}

void alpha_fade_out::on_frame() {
    // It holds for 30 frames, then loses 0.05 a frame. At 0.1, about 18 frames later, the whole
    // node is destroyed.
    if (++temp_timer_ > 30 && group_->alpha() > 0) {
        add_to(*group_, -0.05F);
    }
    if (group_->alpha() <= 0.1F) {
        node().destroy();
    }
}

void alpha_pop_ups::on_create() {
    group_ = &node().get_or_add<Group>();
    group_->set_alpha(0);
}

void alpha_pop_ups::on_frame() {
    if (!fade_out_now_ && this_alpha_ < 1) {
        this_alpha_ += 0.2F;
    }
    // A fade out starts from the alpha reached so far, so a pop-up closed while still appearing
    // does not jump to full first.
    if (fade_out_now_) {
        this_alpha_ -= 0.2F;
        if (this_alpha_ <= 0) {
            node().destroy();
            // The node has just been destroyed, so its group must not be written below.
            return;
        }
    }
    group_->set_alpha(this_alpha_);
}

void loading_pulsing::on_create() {
    group_ = &node().get_or_add<Group>();
    group_->set_alpha(0.2F);
}

void loading_pulsing::on_frame() {
    // Every 30th frame the alpha jumps to 0.95, then falls for about 13 frames to near 0.3 and
    // rests there. It starts at 0.2, so nothing moves before the first jump.
    if (++timer1_ % 30 == 0) {
        group_->set_alpha(0.95F);
        timer1_ = 0;
    } else if (group_->alpha() > 0.3F) {
        add_to(*group_, -0.05F);
    }
}

void scroller_button_alpha::on_create() {
    group_ = &node().get_or_add<Group>();
}

void scroller_button_alpha::on_frame() {
    // In screen pixels from the middle of the screen: the line the eye rests on is 30 below it.
    const float screen_centre = -30;
    // Full up to fade_dist_ from the line, then falling to 0 at twice that distance: at 1.5 times
    // it is 2 - 1.5 = 0.5. The value passed can be above 1 or below 0.
    group_->set_alpha(2 - std::abs(node().world_position().y - screen_centre) / fade_dist_);
}

void Alpha_change_z::on_create() {
    group_ = &node().get_or_add<Group>();
    group_->set_alpha(0);
}

void Alpha_change_z::on_frame() {
    if (Create_Main_Menu::target_menu_zoom_layer != this_menu_zoom_level_) {
        // Leaving the layer restarts the count, so each return waits ten frames before the fade
        // in.
        timer1_ = 0;
        if (group_->alpha() > 0) {
            add_to(*group_, -0.2F);
        }
    } else if (++timer1_ > 10 && group_->alpha() < 1) {
        add_to(*group_, 0.2F);
    }
}

void alpha_menus_fader::on_create() {
    group_ = &node().get_or_add<Group>();
}

void alpha_menus_fader::on_frame() {
    if (heading_for_game()) {
        this_alpha_target_ = 1;
        if (this_alpha_ < 1) {
            // It rises by 0.1 a frame and falls by 0.2, so it leaves twice as fast as it comes.
            this_alpha_ += 0.1F;
            group_->set_alpha(this_alpha_);
        }
        return;
    }
    this_alpha_target_ = 0;
    if (this_alpha_ > 0) {
        this_alpha_ -= 0.2F;
    }
    group_->set_alpha(this_alpha_);
}

void pulsing_next_level_button::on_create() {
    this_scale_ = node().scale().x;
}

void pulsing_next_level_button::on_frame() {
    const int step = AUDIO_TIME_SETTER::active_audio_segment;
    // Steps 3, 11, 19 and so on start a pulse. A step lasts for several frames, so the comparison
    // with the previous one keeps it from starting again in each of them.
    if (step != previous_time_setter_count_ && step % 8 == 3 && pulse_now_) {
        start_pulse_ = true;
    }
    previous_time_setter_count_ = step;
    if (start_pulse_) {
        pulsing_scale_target_ = max_pulse_size_;
        get_larger_ = true;
        start_pulse_ = false;
    }
    if (get_larger_ && pulsing_scale_ < pulsing_scale_target_) {
        // A tenth of the target per frame: growth from 0 takes about ten frames whatever the size.
        pulsing_scale_ += pulsing_scale_target_ * 0.1F;
    }
    if (get_larger_ && pulsing_scale_ >= pulsing_scale_target_) {
        get_larger_ = false;
        pulsing_scale_target_ = 0.1F;
    }
    if (!get_larger_ && pulsing_scale_ > pulsing_scale_target_) {
        // Only 3% of the distance to 0.1 goes each frame, so 0.2 becomes 0.197. The button shrinks
        // slowly and settles near 0.1 above its resting scale.
        pulsing_scale_ += (pulsing_scale_ - pulsing_scale_target_) * -0.03F;
    }
    node().set_scale({this_scale_ + pulsing_scale_, this_scale_ + pulsing_scale_, 1});
}

void Alpha_button_icons::on_create() {
    group_ = &node().get_or_add<Group>();
}

void Alpha_button_icons::on_frame() {
    if (!Transition_Manager::MENU_LEVEL_GLOBAL_2) {
        add_to(*group_, 0.2F);
    } else if (group_->alpha() > 0) {
        add_to(*group_, -0.2F);
    }
}

void Alpha_zuv_title::on_create() {
    trans_ = &node().get_or_add<Group>();
    trans_->set_alpha(0);
}

void Alpha_zuv_title::raise() {
    if (trans_->alpha() < 1) {
        alpha_flick_prevention_ += 0.25F;
        trans_->set_alpha(alpha_flick_prevention_);
    }
}

void Alpha_zuv_title::lower(float rate) {
    if (trans_->alpha() > 0) {
        alpha_flick_prevention_ -= rate;
        trans_->set_alpha(alpha_flick_prevention_);
        if (UI_layout::ASPECT_RATIO_LANDSCAPE && arrows_) {
            trans_->set_alpha(1);
        }
    }
}

void Alpha_zuv_title::on_frame() {
    if (Transition_Manager::MENU_LEVEL_GLOBAL_1 && main_zuv_title_) {
        raise();
    }
    if (!Transition_Manager::MENU_LEVEL_GLOBAL_1 && Transition_Manager::TRANSITIONING_IN) {
        lower(0.25F);
        timer1_ = 0;
    }
    // The wait is 20 frames. While the lowering above runs, it sets the timer back to 0 each
    // frame, so this block cannot raise the alpha against it.
    if (Create_Main_Menu::target_menu_zoom_layer == 1 && timer1_ < 100) {
        timer1_ += 1;
        if (timer1_ > 20) {
            raise();
        }
    }
    // This comes after the other fades so that the intro's alpha overrides them during stage 2.
    // The main title is left out.
    if (INTRO_SEQUENCE::intro_sequence_index == 2 && !main_zuv_title_) {
        trans_->set_alpha(INTRO_SEQUENCE::intro_alpha);
    }
    // In portrait the arrows stand over the wheel: faded out, they let its drags through.
    if (!UI_layout::ASPECT_RATIO_LANDSCAPE && arrows_) {
        // Between 0.1 and 0.5 the flags keep their last value, so they do not flicker during a
        // fade.
        if (trans_->alpha() < 0.1F) {
            trans_->interactable = false;
            trans_->takes_pointer = false;
        } else if (trans_->alpha() > 0.5F) {
            trans_->interactable = true;
            trans_->takes_pointer = true;
        }
    }
}

void Active_Inactive::on_frame() {
    const auto switch_canvases = [this](bool active) {
        for (const Ref<Node>& canvas : canvases_) {
            if (canvas) {
                canvas->set_active(active);
            }
        }
    };
    // The two flags make each switch happen once per change of state, not on every frame. Any
    // other state leaves the canvases as they are.
    if (Create_Main_Menu::game_state == 1 && !setup_UI_) {
        setup_UI_ = true;
        setup_GAME_ = false;
        switch_canvases(true);
        EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::menus);
    }
    if (Create_Main_Menu::game_state == 2 && !setup_GAME_) {
        setup_UI_ = false;
        setup_GAME_ = true;
        switch_canvases(false);
    }
}

void button_offscreen::on_frame() {
    // The window is looked up on a frame and then kept. Without a scroll view above, the search is
    // repeated on the next frame.
    if (!window_) {
        auto* view = node().get_above<ScrollView>();
        if (!view) {
            return;
        }
        window_ = view->node().get<Rect>();
    }
    if (!window_) {
        return;
    }
    // The band of the list's window, and a row's height beyond either edge so that a row coming in is already drawn.
    const Node& window = window_->node();
    const float half = window_->size().y / 2;
    const float top = window.to_world({0, half + margin, 0}).y;
    const float bottom = window.to_world({0, -half - margin, 0}).y;
    const float y = node().world_position().y;
    // Taking the smaller and the larger edge keeps the test valid whichever one comes out higher
    // in world space.
    const bool near = y >= std::min(bottom, top) && y <= std::max(bottom, top);
    node().get_or_add<Group>().shown = near;
}

void animated_PC_screen::on_frame() {
    // The empty check comes first because the remainder below would otherwise divide by zero. The
    // picture changes on every tenth frame.
    if (screens_.empty() || ++timer_ < 10) {
        return;
    }
    timer_ = 0;
    screen_index_ = (screen_index_ + 1) % screens_.size();
    if (Image* image = node().get<Image>()) {
        image->picture = screens_[screen_index_];
    }
}

void ActiveToggleSwitch::SetActive() {
    if (Image* image = node().get<Image>()) {
        image->picture = active_;
    }
}

void ActiveToggleSwitch::SetInactive() {
    if (Image* image = node().get<Image>()) {
        image->picture = inactive_;
    }
}

void ActiveToggleSwitchColor::on_create() {
    if (const Image* image = node().get<Image>()) {
        // The colour at creation becomes the inactive one, so the image must already have it by
        // then and not be switched to active earlier.
        inactive_ = image->colour;
    }
}

void ActiveToggleSwitchColor::SetActive() {
    if (Image* image = node().get<Image>()) {
        image->coloured(active_);
    }
}

void ActiveToggleSwitchColor::SetInactive() {
    if (Image* image = node().get<Image>()) {
        image->coloured(inactive_);
    }
}

} // namespace zuv
