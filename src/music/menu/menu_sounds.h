#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

#include <string>

namespace zuv {

/// Gives the menus' scene its drones and its jingles, and the whole game its volume controls once.
void add_menu_audio(Node& scene);

/// The drones and jingles of the menus. Buttons make no sound.
class AUDIO_UI_play_controller : public SceneSingleton<AUDIO_UI_play_controller> {
public:
    static constexpr int number_coin_samples = 6;

    AUDIO_UI_play_controller();

    // A jingle takes over from the one before.
    void play_start_game_intro() { play_jingle("start_game"); }
    void play_unlock_world_sound() { play_jingle("unlock_world"); }
    void play_unlock_generic_sound() { play_jingle("unlock_generic"); }
    void play_complete_world_sound() { play_jingle("complete_world"); }
    void play_win_challenge_sound() { play_jingle("win_challenge"); }

    /// Ticks `number_coin_samples` times, the deeper the larger the sum.
    void play_buy_money_sound(int quantity);

    /// Starts the drone that `audio_details_popup` fades in and out.
    void play_achievment_menu_sound();
    /// Starts the drone of sub-menu 1 to 6; 7 has none. Another number starts the last drone again.
    void play_submenu_drone_sound_sound(int audioclip_index, bool play);

    /// The drones rise with the speed of the title wheel.
    void change_pitch_background(float rot_speed);
    void change_pitch_submenu(float rot_speed);

    void on_start() override { UI_background_.play(); }
    void on_frame() override;

private:
    void play_jingle(const std::string& name);

    AudioSource UI_sound_effects_;
    AudioSource UI_background_;
    AudioSource UI_submenu_drone_;
    AudioSource UI_details_drone_;
    AudioSource coin_ticks_;
    int ticks_left_ = 0;
    int frames_to_tick_ = 0;
};

} // namespace zuv
