/*
 * Plays the menus' looping drones, jingles and coin ticks through five audio sources. The drones
 * go to mixer groups of their own, so the volume controller sets their loudness while this class
 * picks their clips, starts them and bends their pitch. Coin ticks are only requested by a call;
 * `on_frame` plays them one by one.
 */
#include "music/menu/menu_sounds.h"

#include "core/level/global_settings.h"
#include "engine/audio/audio.h"
#include "music/menu/step_log.h"
#include "music/menu/volume_controller.h"
#include "music/mixer_groups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

constexpr int coin_timer_imterval = 10;
constexpr int submenu_clip_count = 5;
constexpr int silent_submenu = 7;
/// The speeds of the title wheel at which the drones are an octave up.
constexpr float background_octave_speed = 100;
constexpr float submenu_octave_speed = 200;

AudioClip load(const std::string& name) {
    return audio().clips.load("menus/" + name);
}

// 999 gives 1, 1000 gives 0.75 and 10,000 gives 0.5.
float tick_pitch(int quantity) {
    if (quantity < 1000) {
        return 1;
    }
    return quantity < 10'000 ? 0.75F : 0.5F;
}

} // namespace

void add_menu_audio(Node& scene) {
    // Called only so that the controller exists; the result is not needed.
    AUDIO_master_volume_controller::Instance();
    Node& holder = scene.add_child("Menu audio");
    holder.add<AUDIO_UI_play_controller>();
    if (GlobalSettings::TESTING_ACTIVE) {
        holder.add<audio_tests>();
    }
}

AUDIO_UI_play_controller::AUDIO_UI_play_controller()
    : UI_background_({.clip = load("drone"), .group = mixer_groups::background(), .loop = true}),
      UI_submenu_drone_({.group = mixer_groups::submenu(), .loop = true}),
      UI_details_drone_({.group = mixer_groups::details(), .loop = true}),
      coin_ticks_({load("coin_tick")}) {}

void AUDIO_UI_play_controller::play_buy_money_sound(int quantity) {
    coin_ticks_.set_pitch(tick_pitch(quantity));
    ticks_left_ = number_coin_samples;
    // The first tick comes in the next frame and the others 10 frames apart, so in frames 1, 11,
    // 21, 31, 41 and 51. Another purchase meanwhile starts the count of six again.
    frames_to_tick_ = 1;
}

// Nothing here stops this drone again; it falls silent through its group's volume.
void AUDIO_UI_play_controller::play_achievment_menu_sound() {
    UI_details_drone_.set_clip(load("details"));
    UI_details_drone_.play();
}

void AUDIO_UI_play_controller::play_submenu_drone_sound_sound(int audioclip_index, bool play) {
    if (!play || audioclip_index == silent_submenu) {
        UI_submenu_drone_.stop();
        return;
    }
    // There are five clips for six sub-menus, so 6 shares the clip of 5. Numbers such as 0 or 8
    // skip this and keep the clip already set.
    if (audioclip_index >= 1 && audioclip_index < silent_submenu) {
        UI_submenu_drone_.set_clip(load(fmt::format("submenu_{}", std::min(audioclip_index, submenu_clip_count))));
    }
    UI_submenu_drone_.play();
}

void AUDIO_UI_play_controller::change_pitch_background(float rot_speed) {
    UI_background_.set_pitch(1 + std::abs(rot_speed) / background_octave_speed);
}

// Either direction of turn raises the pitch. A speed of 100 gives 1.5 here, but 2 for the
// background drone.
void AUDIO_UI_play_controller::change_pitch_submenu(float rot_speed) {
    UI_submenu_drone_.set_pitch(1 + std::abs(rot_speed) / submenu_octave_speed);
}

void AUDIO_UI_play_controller::on_frame() {
    if (ticks_left_ > 0 && --frames_to_tick_ == 0) {
        coin_ticks_.play();
        --ticks_left_;
        frames_to_tick_ = coin_timer_imterval;
    }
}

void AUDIO_UI_play_controller::play_jingle(const std::string& name) {
    UI_sound_effects_.set_clip(load(name));
    UI_sound_effects_.play();
}

} // namespace zuv
