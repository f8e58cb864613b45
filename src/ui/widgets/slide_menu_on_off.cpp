#include "ui/widgets/slide_menu_on_off.h"

#include "engine/scene/node.h"

namespace zuv {

void slide_menu_on_off::on_create() {
    this_y_ = off_base_of_screen_pos_;
    node().set_position(node().position().x, this_y_);
}

void slide_menu_on_off::rest_at(float y) {
    screen_centre_y_ = y;
    this_y_ = y;
    transition_in_ = false;
    transition_out_ = false;
    node().set_position(node().position().x, this_y_);
}

void slide_menu_on_off::slide_on_screen() {
    transition_in_ = true;
    transition_out_ = false;
}

void slide_menu_on_off::slide_off_screen() {
    transition_out_ = true;
    transition_in_ = false;
}

void slide_menu_on_off::on_frame() {
    if (transition_out_) {
        // Faster and faster, the further it has fallen.
        this_y_ += (this_y_ - screen_centre_y_) * 0.125F - 5;
        if (this_y_ < off_base_of_screen_pos_) {
            this_y_ = off_base_of_screen_pos_;
            transition_out_ = false;
            if (left_screen_) {
                left_screen_();
            }
        }
    }
    if (transition_in_) {
        this_y_ += (this_y_ - screen_centre_y_) / -5;
        if (this_y_ > screen_centre_y_ - 5) {
            // The last few units at once: the panel comes back to where it stood, not just short of it.
            this_y_ = screen_centre_y_;
            transition_in_ = false;
        }
    }
    node().set_position(node().position().x, this_y_);
}

} // namespace zuv
