/*
 * Measures the menu's volumes and compares its sounds with a score. The volume tests send a
 * constant signal through one mixer group and read its level from the last sample, so fades are
 * checked as decibels after a number of frames. The sound tests call the play methods and enter
 * each clip with the moment it should start and, where another replaces it, stop. Time runs on
 * within a test: each reading or recording continues from where the one before it ended.
 */
#include "engine/widgets/group.h"
#include "music/menu/details_popup_sound.h"
#include "music/menu/menu_sounds.h"
#include "music/menu/volume_controller.h"
#include "music/mixer_groups.h"
#include "music/recording.h"
#include "state/store/settings.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zuv {
namespace {

class MenuVolumes : public testing::Test {
protected:
    /// The saved setting outlives a test: each starts with the sound switched on.
    MenuVolumes() { SaveDataManager::AUDIO_is_on = 1; }

    /// The volume at which a steady signal in that group comes out, in the last of these frames.
    float decibels_after(int frames, MixerGroup group = MixerGroup::master) {
        constexpr float half_scale = 0.5F;
        // A loop of one sample at 16384, half of full scale, is a flat line, so any sample shows
        // the gain. Silence gives the logarithm of zero, minus infinity.
        AudioSource probe({.clip = std::make_shared<const Clip>(Clip{1, {16384}}), .group = group, .loop = true});
        probe.play();
        game.frames(frames);
        return 20 * std::log10(game.machine().frame_sound().back() / half_scale);
    }

    TestEngine game;
    AUDIO_master_volume_controller& volumes = game.scene.add<AUDIO_master_volume_controller>();
};

TEST_F(MenuVolumes, TheMasterFadesInAndTurnsBackWhenMuted) {
    // The fade climbs half a decibel a frame from -70, so 100 frames give -20.
    EXPECT_NEAR(decibels_after(100), -20, 0.01);
    volumes.mute_master();
    // Muting turns round from the level reached: ten frames down from -20 make -25, with no jump.
    EXPECT_NEAR(decibels_after(10), -25, 0.01);
    volumes.unmute_master();
    // The way back from -25 takes 50 frames. The remaining 30 show that it stops at 0.
    EXPECT_NEAR(decibels_after(80), 0, 0.01);
}

TEST_F(MenuVolumes, StaysMutedWhenTheSoundIsSwitchedOff) {
    // Written after the controller was added, so the setting has to be read later than that.
    SaveDataManager::AUDIO_is_on = 0;
    EXPECT_NEAR(decibels_after(200), -70, 0.01);
}

TEST_F(MenuVolumes, EachGroupMovesInItsOwnWay) {
    // After 140 frames the master has covered its 70 decibels and stands at 0, so from here on the
    // readings show the group alone.
    EXPECT_NEAR(decibels_after(140, mixer_groups::background()), -10, 0.01);
    volumes.change_background_vol(AUDIO_master_volume_controller::background_drone_volume_game);
    EXPECT_NEAR(decibels_after(10, mixer_groups::background()), -15, 0.01);
    // Thirty more frames at half a decibel would reach -30; the fade stops at its target of -25.
    EXPECT_NEAR(decibels_after(30, mixer_groups::background()), -25, 0.01);

    volumes.change_game_vol(-80);
    // This group slows down as it nears its target. The figure is that of closing a thirtieth of
    // the remaining distance in each frame: -80 * (1 - (29/30)^30) = -51.07.
    EXPECT_NEAR(decibels_after(30, mixer_groups::game()), -51.07, 0.01);

    EXPECT_EQ(decibels_after(1, mixer_groups::submenu()), -INFINITY);
    volumes.change_submenu_vol(0.5F);
    // A share is set here, not a level, and it holds within a single frame, without a fade.
    EXPECT_NEAR(decibels_after(1, mixer_groups::submenu()), -47.5, 0.01);
}

TEST_F(MenuVolumes, TheDetailsDroneFollowsAnAchievementsPanel) {
    Node& panel = game.scene.add_child();
    panel.add<Group>().set_alpha(0.75F);
    audio_details_popup& details = panel.add<audio_details_popup>();
    // The panel is already visible, but the drone stays silent until setup.
    EXPECT_EQ(decibels_after(140, mixer_groups::details()), -INFINITY);
    details.setup(true);
    // The level follows the alpha of the panel's group, 0.75 here.
    EXPECT_NEAR(decibels_after(2, mixer_groups::details()), -35, 0.01);
    panel.destroy();
    EXPECT_EQ(decibels_after(1, mixer_groups::details()), -INFINITY);
}

class MenuSounds : public testing::Test {
protected:
    // The drone starts with the scene and would be in every recording. Its group is closed so that
    // the scores need not list it.
    MenuSounds() { audio().mixer.set_volume_db(mixer_groups::background(), Mixer::silent_db); }

    static SampleTime frame(int number) { return number * sample_rate / frames_per_second; }

    TestEngine game;
    AUDIO_UI_play_controller& sounds = game.scene.add<AUDIO_UI_play_controller>();
    Recording sound{game};
};

TEST_F(MenuSounds, TheDroneStartsWithTheScene) {
    // Opened again before the first frame, so the drone is heard from time 0.
    audio().mixer.set_volume_db(mixer_groups::background(), 0);
    sound.frames(720);
    sound.expect_loop("menus/drone", 0);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(MenuSounds, EachJingleTakesOverFromTheLast) {
    using Sounds = AUDIO_UI_play_controller;
    for (const auto& [play, clip] : {std::pair{&Sounds::play_start_game_intro, "menus/start_game"},
                                     {&Sounds::play_unlock_world_sound, "menus/unlock_world"},
                                     {&Sounds::play_unlock_generic_sound, "menus/unlock_generic"},
                                     {&Sounds::play_complete_world_sound, "menus/complete_world"},
                                     {&Sounds::play_win_challenge_sound, "menus/win_challenge"}}) {
        (sounds.*play)();
        // Each clip stops where the next begins. The last has no successor, but the recording ends
        // at that very moment, so its stop is not reached.
        sound.expect(clip, audio().mixer.now(), audio().mixer.now() + frame(20));
        sound.frames(20);
    }
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(MenuSounds, ACountUpTicksEveryTenthFrameEvenThroughAJingle) {
    sounds.play_buy_money_sound(999);
    sound.frames(15);
    sounds.play_unlock_generic_sound();
    sound.frames(100);
    sound.expect("menus/unlock_generic", frame(15));
    // Ticks start on frames 0, 10 and so on to 50. Each cuts off the one before, and the sixth
    // rings out. The jingle on frame 15 runs beside them.
    for (int tick = 0; tick < 6; ++tick) {
        sound.expect("menus/coin_tick", frame(10 * tick), tick < 5 ? frame(10 * tick + 10) : Recording::forever);
    }
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(MenuSounds, LargerSumsTickDeeperAndSoRingLonger) {
    for (const auto& [quantity, frames_of_a_tick] : {std::pair{1000, 24}, {9999, 24}, {10'000, 36}}) {
        sounds.play_buy_money_sound(quantity);
        // The last tick starts on frame 50 and lasts 24 frames, or 36 from 10,000 on. There must
        // be sound in the two frames before that end and none after it.
        const SampleTime end = audio().mixer.now() + frame(50 + frames_of_a_tick);
        sound.frames(100);
        EXPECT_GT(sound.peak(end - frame(2)), 0) << quantity;
        EXPECT_EQ(sound.peak(end), 0) << quantity;
    }
}

TEST_F(MenuSounds, EachSubMenuHasItsDrone) {
    struct Case {
        int index;
        bool play;
        const char* drone;
    };
    // The order matters, as each call has to end the drone before it. The cases without a name
    // must leave silence, and 8 shares the drone of 4.
    for (const auto& [index, play, drone] : {Case{1, true, "menus/submenu_1"},
                                             {4, true, "menus/submenu_4"},
                                             {3, false, nullptr},
                                             {8, true, "menus/submenu_4"},
                                             {6, true, "menus/submenu_5"},
                                             {7, true, nullptr}}) {
        sounds.play_submenu_drone_sound_sound(index, play);
        if (drone != nullptr) {
            sound.expect_loop(drone, audio().mixer.now(), audio().mixer.now() + frame(5));
        }
        sound.frames(5);
    }
    sounds.play_achievment_menu_sound();
    // Entered without a stop: this drone is still running when the recording ends.
    sound.expect_loop("menus/details", audio().mixer.now());
    sound.frames(5);
    EXPECT_TRUE(sound.matches_score());
}

} // namespace
} // namespace zuv
