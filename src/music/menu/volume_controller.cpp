/*
 * Holds current and target volumes and writes all five to the mixer in every frame. Master and
 * menu drone move at a fixed rate, the game's volume by a share of its gap, while the sub-menu and
 * details volumes are set directly and reach the mixer with the next `apply`.
 */
#include "music/menu/volume_controller.h"

#include "engine/audio/audio.h"
#include "music/mixer_groups.h"
#include "state/store/settings.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

constexpr float volume_max_submenu = -15;
constexpr float volume_max_details = -20;
/// The dB that the master and the menu drone move in a frame.
constexpr float speed_vol_change_background = 0.5F;
/// The game's volume closes one such part of its gap in a frame.
constexpr float speed_vol_change_game = 30;

// The clamp makes the last step land exactly on the target. From -70 to 0 dB takes 140 frames.
void step_towards(float& volume, float target) {
    volume += std::clamp(target - volume, -speed_vol_change_background, speed_vol_change_background);
}

} // namespace

void AUDIO_master_volume_controller::change_submenu_vol(float new_vol) {
    // `std::lerp` does not clamp, so a presence above 1 would exceed the maximum.
    volume_submenu_ = std::lerp(Mixer::silent_db, volume_max_submenu, new_vol);
}

void AUDIO_master_volume_controller::change_details_vol(float new_vol) {
    volume_details_ = std::lerp(Mixer::silent_db, volume_max_details, new_vol);
}

void AUDIO_master_volume_controller::on_start() {
    if (SaveDataManager::AUDIO_is_on == 1) {
        unmute_master();
    }
}

void AUDIO_master_volume_controller::on_frame() {
    step_towards(volume_master_, volume_master_target_);
    step_towards(volume_background_, volume_background_target_);
    // A gap of 30 dB closes by 1 dB in the first frame, then ever more slowly.
    volume_game_ += (volume_game_target_ - volume_game_) / speed_vol_change_game;
    apply();
}

void AUDIO_master_volume_controller::apply() const {
    Mixer& mixer = audio().mixer;
    mixer.set_volume_db(MixerGroup::master, volume_master_);
    mixer.set_volume_db(mixer_groups::background(), volume_background_);
    mixer.set_volume_db(mixer_groups::game(), volume_game_);
    mixer.set_volume_db(mixer_groups::submenu(), volume_submenu_);
    mixer.set_volume_db(mixer_groups::details(), volume_details_);
}

} // namespace zuv
