#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// Eases the mixer's five volumes towards what the menus ask for, frame by frame. All are in dB.
/// The menus' scene makes it and it outlives every scene, so that the volumes go on from where they are: the sound
/// fades in once a run, and a level hears the targets that the menus and the level's own start and end set.
class AUDIO_master_volume_controller : public Singleton<AUDIO_master_volume_controller> {
public:
    /// The menu drone's volume in each part of the game.
    static constexpr int background_drone_volume_menu = -10;
    static constexpr int background_drone_volume_game = -25;
    static constexpr int background_drone_volume_editor = -50;

    void mute_master() { volume_master_target_ = muted_master; }
    void unmute_master() { volume_master_target_ = 0; }
    void change_background_vol(int new_vol) { volume_background_target_ = static_cast<float>(new_vol); }
    float background_vol_target() const { return volume_background_target_; }
    void change_game_vol(int new_vol) { volume_game_target_ = static_cast<float>(new_vol); }
    /// These two take a drone's presence, from 0 (silent) to 1, and are not eased.
    void change_submenu_vol(float new_vol);
    void change_details_vol(float new_vol);

    void on_create() override { apply(); }
    /// Fades the sound in, if the player has it switched on.
    void on_start() override;
    void on_frame() override;

private:
    static constexpr float muted_master = -70;

    void apply() const;

    float volume_master_ = muted_master;
    float volume_master_target_ = muted_master;
    float volume_background_ = background_drone_volume_menu;
    float volume_background_target_ = background_drone_volume_menu;
    float volume_game_ = 0;
    float volume_game_target_ = 0;
    float volume_submenu_ = Mixer::silent_db;
    float volume_details_ = Mixer::silent_db;
};

} // namespace zuv
