/*
 * Covers and uncovers the game view by moving the alpha of one stretched image a step each frame.
 * It starts opaque and fading out; `fade_in` reverses it, and once the view is covered
 * `fade_in_completed` is told which kind of fade has ended.
 */
#include "ui/screens/game_mask.h"

#include "effects/colours/colours.h"
#include "engine/widgets/image.h"

#include <spdlog/spdlog.h>

namespace zuv {

void game_mask_fadeout::on_create() {
    if (!canvas_) {
        return;
    }
    Image& mask = add_image(*canvas_, {}, Colours::background_darker).decorative().stretched().named("game mask");
    fade_image_ = &mask.node();
    thisCanvasGroup_ = &mask.node().add<Group>();
    thisCanvasGroup_->set_alpha(1);
}

void game_mask_fadeout::fade_out() {
    fading_out_ = true;
    fading_in_ = false;
}

void game_mask_fadeout::fade_in(FadeIn type) {
    fading_out_ = false;
    fading_in_ = true;
    fade_in_type_ = type;
    // A finished fade-out has switched the image off, so it must be active again to be seen.
    if (fade_image_) {
        fade_image_->set_active(true);
    }
}

void game_mask_fadeout::on_frame() {
    if (!thisCanvasGroup_) {
        return;
    }
    // Nothing moves for the first two frames, while the level settles behind the mask.
    if (timer1_ < 50) {
        ++timer1_;
    }
    if (timer1_ <= 2) {
        return;
    }
    if (fading_in_) {
        // The steps are per frame, not per second: 0.12 covers a clear view in 9 frames, and 0.03
        // uncovers it in about 34.
        thisCanvasGroup_->set_alpha(thisCanvasGroup_->alpha() + fade_speed_in);
    }
    if (fading_out_) {
        thisCanvasGroup_->set_alpha(thisCanvasGroup_->alpha() + fade_speed_out);
    }
    if (fading_out_ && thisCanvasGroup_->alpha() <= 0) {
        fade_image_->set_active(false);
    }
    if (fading_in_ && thisCanvasGroup_->alpha() >= 1) {
        // Cleared before the call, so the hand-over happens once and a fade that the callback
        // starts is not cancelled.
        fading_in_ = false;
        if (fade_in_completed) {
            fade_in_completed(fade_in_type_);
        } else {
            spdlog::warn("the game view has faded, and nothing is connected to go on from it");
        }
    }
}

} // namespace zuv
