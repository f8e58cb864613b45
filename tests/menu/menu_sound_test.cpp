#include "app/scenes/direct_play.h"
#include "core/solutions/developer_taps.h"
#include "core/status/current_popup.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "music/mixer_groups.h"
#include "open_menu_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace zuv {
namespace {

/// The level at which the game plays a steady signal of that group, after that many frames.
float decibels_heard(TestGame& game, MixerGroup group, int frames) {
    constexpr float half_scale = 0.5F;
    AudioSource probe({.clip = std::make_shared<const Clip>(Clip{1, {16384}}), .group = group, .loop = true});
    probe.play();
    game.frames(frames);
    return 20 * std::log10(game.machine().frame_sound().back() / half_scale);
}

float loudness_of_frames(TestGame& game, int frames) {
    double energy = 0;
    std::size_t samples = 0;
    for (; frames > 0; --frames) {
        game.frames();
        const std::vector<float>& sound = game.machine().frame_sound();
        energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), energy);
        samples += sound.size();
    }
    return static_cast<float>(20 * std::log10(std::sqrt(energy / static_cast<double>(samples))));
}

// Full volume is 0 dB; the in-game volume closes a 30th of its gap a frame, so it is there within 300 frames.
constexpr int settling_frames = 300;
constexpr float full_volume_db = 0;

class MenuSound : public testing::Test {
protected:
    ~MenuSound() override { Solution_Manager::driven_taps.clear(); }

    FreshMenus fresh;
    TestGame game;
};

// The title wheel sounds its drone; the level opened from it, the one after it and one opened again from the menu
// are heard at the full volume of play, for the menus' volumes go on with the game instead of starting again with
// the menu or staying where the menu left them.
TEST_F(MenuSound, TheMenuDroneSoundsAndTheLevelsAfterItAreHeardInFull) {
    game.pass_the_first_intro();
    EXPECT_GT(loudness_of_frames(game, 120), -40) << "the drone of the title wheel";

    game.open_from_the_menu(1);
    EXPECT_NEAR(decibels_heard(game, mixer_groups::game(), settling_frames), full_volume_db, 0.1);

    Solution_Manager::driven_taps = {319};
    game.key(Key::space);
    for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::WIN_SCREEN;
         ++frame) {
        game.frames();
    }
    game.frames(360);
    ASSERT_TRUE(game.press("next"));
    game.frames(120);
    EXPECT_NEAR(decibels_heard(game, mixer_groups::game(), settling_frames), full_volume_db, 0.1) << "the next level";

    // Back on the play page, a level pressed at once is not held down by a menu that fades in again.
    game.key(Key::escape);
    game.frames(30);
    ASSERT_TRUE(game.press("exit"));
    game.frames(60);
    ASSERT_TRUE(game.press("level 2"));
    game.frames(TestGame::level_opening_frames);
    EXPECT_NEAR(decibels_heard(game, mixer_groups::game(), settling_frames), full_volume_db, 0.1) << "from the menu";
}

// A level that opens before the menu's sound has faded in still reaches full volume.
TEST_F(MenuSound, ALevelOpenedAtOnceFadesInWithTheGame) {
    game.frames(2);
    open_built_in_level(0, 0);
    EXPECT_NEAR(decibels_heard(game, mixer_groups::game(), settling_frames), full_volume_db, 0.1);
}

} // namespace
} // namespace zuv
