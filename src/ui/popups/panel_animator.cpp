/*
 * Runs a pop-up's opening and closing as a state machine that on_frame() steps. set_up_OPEN()
 * resets the state and starts the opening; start_close_transition() and hide_pop_up_pause() only
 * ask for a close, which waits until the panel is fully open. transition_ drives the panel's alpha
 * and scale, while parent_alpha_ drives the back fade. end_close() sets ended_, and the component
 * then idles until set_up_OPEN() runs again.
 */
#include "ui/popups/panel_animator.h"

#include "core/status/open_menu.h"
#include "engine/scene/node.h"
#include "ui/popups/stack.h"

namespace zuv {

// The back fade's Group is looked up only here, so it must be added before this component; without
// it the panel animates alone.
void Scroll_pop_ups::on_create() {
    this_canvas_ = &node().get_or_add<Group>();
    if (Node* back_fade = node().parent()) {
        parent_canvas_ = back_fade->get<Group>();
    }
}

void Scroll_pop_ups::set_up_OPEN(int pop_up_layer, bool refreshing) {
    this_pop_up_layer_ = pop_up_layer;
    this_is_refreshing_ = refreshing;
    time_delay_in_ = 0;
    time_delay_out_ = 0;
    close_pop_up_ = false;
    close_transition_completed_ = false;
    ended_ = false;
    do_not_destroy_me_ = false;
    if (refreshing) {
        set_back_fade(1);
        transition_ = 1;
        open_pop_up_ = true;
        pop_up_centre_screen_ = false;
    } else {
        set_back_fade(0);
        transition_ = 0;
        open_pop_up_ = true;
        pop_up_centre_screen_ = false;
    }
    show_panel();
}

void Scroll_pop_ups::start_close_transition(POP_UP_generic::CloseAction code) {
    close_pop_up_ = true;
    transition_type_ = code;
    // Layer 1 resets the count when its close is asked for, not when the panel has gone, so the
    // next pop-up pushed gets layer 1 again.
    if (this_pop_up_layer_ == 1) {
        POP_UP_generic::first_pop_up_onscreen = 0;
    }
}

void Scroll_pop_ups::hide_pop_up_pause() {
    transition_type_ = POP_UP_generic::CloseAction::none;
    close_transition_completed_ = false;
    close_pop_up_ = true;
    do_not_destroy_me_ = true;
}

void Scroll_pop_ups::world_to_naviagte_to(int menu, int page) {
    menu_dest_ = menu;
    page_dest_ = page;
}

void Scroll_pop_ups::destroy_this_and_parent() {
    Node* back_fade = node().parent();
    (back_fade ? *back_fade : node()).destroy();
}

bool Scroll_pop_ups::fully_open() const {
    return this_canvas_ && this_canvas_->alpha() >= 1.0F;
}

void Scroll_pop_ups::show_panel() {
    if (this_canvas_) {
        this_canvas_->set_alpha(transition_);
    }
    // The scale runs from 0.9 to 1; at transition_ 0.5 it is 0.95.
    node().set_scale({start_scale + transition_ * (1 - start_scale), start_scale + transition_ * (1 - start_scale), 1});
}

void Scroll_pop_ups::set_back_fade(float alpha) {
    parent_alpha_ = alpha;
    if (parent_canvas_) {
        parent_canvas_->set_alpha(alpha);
    }
}

void Scroll_pop_ups::on_frame() {
    if (ended_) {
        return;
    }
    if (open_pop_up_ && parent_canvas_) {
        set_back_fade(parent_alpha_ + 1 / (2 * delay_as_float));
    }
    ++time_delay_in_;
    // Growing goes on when a close is waiting: the panel finishes opening first.
    if (open_pop_up_ && time_delay_in_ > delay && !this_is_refreshing_) {
        // Each frame covers 35% of what is left. That alone would only approach 1, so the added
        // 0.001 carries it over: growth starts in the fourth frame and needs 14 steps.
        if (transition_ < 1) {
            transition_ += (1 - transition_) * (transition_rate * 0.5F) + 0.001F;
        }
        show_panel();
    }
    if (transition_ >= 1 && !pop_up_centre_screen_ && open_pop_up_) {
        open_pop_up_ = false;
        pop_up_centre_screen_ = true;
        // The fade gains 1/6 a frame for as long as the panel opens, so its count can be past 1 by
        // now; the close has to count down from exactly 1.
        set_back_fade(1);
        return; // The panel is fully open for one frame before a waiting close shrinks it.
    }
    if (close_pop_up_ && !open_pop_up_ && pop_up_centre_screen_ && !close_transition_completed_) {
        // The steps grow as the panel shrinks: 1, 0.9, 0.79, 0.66. The divisor stays above 0
        // because the block below ends the shrinking in the same frame that transition_ reaches 0
        // or less.
        transition_ += -0.1F / transition_;
        if (transition_ >= 0) {
            show_panel();
        }
        if (parent_canvas_) {
            set_back_fade(parent_alpha_ - 1 / (3 * delay_as_float));
        }
    }
    if (transition_ <= 0 && !close_transition_completed_ && pop_up_centre_screen_) {
        close_transition_completed_ = true;
        pop_up_centre_screen_ = false;
        close_pop_up_ = false;
        if (this_canvas_) {
            this_canvas_->set_alpha(0);
        }
    }
    if (close_transition_completed_) {
        ++time_delay_out_;
        if (parent_canvas_) {
            set_back_fade(parent_alpha_ - 1 / (2 * delay_as_float));
        }
        // The count starts in the frame that ends the shrinking, so end_close() comes 14 frames
        // after it.
        if (time_delay_out_ == 5 * delay) {
            end_close();
        }
    }
}

void Scroll_pop_ups::end_close() {
    time_delay_in_ = 0;
    time_delay_out_ = 0;
    ended_ = true;
    // Turned on before the close action runs, so an action that turns it off has the last word.
    Create_Main_Menu::play_button_active = true;
    if (!do_not_destroy_me_) {
        destroy_this_and_parent();
    }
    POP_UP_generic::run_close_action(transition_type_, *this);
}

} // namespace zuv
