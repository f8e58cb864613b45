/*
 * Gives an image-effect layer the passes of a numbered profile and turns it on or off as the theme
 * asks. The camera's component makes that layer disabled and registers it with the controller at
 * scene start; the controller keeps the chosen number even while it has no layer. The pixelating
 * effect copies its tile size to the shader every frame, so a change shows during play.
 */
#include "effects/post_processing/post_processing.h"

#include "effects/colours/theme.h"
#include "effects/post_processing/profiles.h"
#include "engine/scene/node.h"

namespace zuv {

void post_processing_controller::change_post_processing_profile(int index) {
    if (index < 1 || index > post_processing_profile_count) {
        return;
    }
    profile_ = index;
    if (post_processing_volume) {
        post_processing_volume->passes = post_processing_passes(index);
    }
}

void camera_post_processing_controller::on_create() {
    layer_ = &node().add<ImageEffect>();
    layer_->set_enabled(false);
}

void camera_post_processing_controller::change_post_processing_state(bool state) {
    layer_->set_enabled(state);
}

void camera_post_processing_controller::on_start() {
    change_post_processing_state(Colours::post_processing_state);
    post_processing_controller& controller = *post_processing_controller::Instance();
    // Registered first, because the profile change below writes passes only to a layer the
    // controller already holds.
    controller.post_processing_volume = layer_;
    controller.change_post_processing_profile(Colours::post_processing_profile);
}

PixelateImageEffect::PixelateImageEffect() : ImageEffect({pixelation_pass()}) {
    properties["_TileSize"] = static_cast<float>(tileSize);
}

void PixelateImageEffect::on_frame() {
    properties["_TileSize"] = static_cast<float>(tileSize);
}

} // namespace zuv
