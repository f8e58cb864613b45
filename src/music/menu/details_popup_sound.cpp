/*
 * Passes the panel's opacity on as the details drone's presence in each frame, and 0 when the
 * panel is destroyed.
 */
#include "music/menu/details_popup_sound.h"

#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "music/menu/volume_controller.h"

namespace zuv {

void audio_details_popup::on_frame() {
    const auto* group = node().get<Group>();
    set_presence(group != nullptr ? group->alpha() : 1);
}

void audio_details_popup::on_destroy() {
    set_presence(0);
}

void audio_details_popup::set_presence(float presence) const {
    // Other pop-ups stay out, or their opacity would overwrite the drone's volume.
    if (auto* volumes = AUDIO_master_volume_controller::find(); volumes != nullptr && achievment_detail_) {
        volumes->change_details_vol(presence);
    }
}

} // namespace zuv
