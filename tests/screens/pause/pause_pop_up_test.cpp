#include "core/player/player_controller.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "engine/time/game_time.h"
#include "music/music_clock.h"
#include "state/store/prompts.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using POP_UP_generic::POPUP_TYPE;

int tick() {
    return PlayerController::find()->attempt().tick();
}

// Escape stops the attempt and the music; the buttons wait for the panel to open; resume goes on where it stood at
// the speed of before, and a retry from the pause starts again at normal speed.
TEST(Pause, StopsTheAttemptAndItsMusicUntilResumedOrRetried) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    game.open_from_the_menu(1);
    game.key(Key::space);
    game.frames(100);
    game_time().set_scale(0.5F); // as the slow motion of a replay leaves it
    game.key(Key::escape);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::PAUSE);
    ASSERT_TRUE(game.press("retry"));
    game.frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::PAUSE) << "the buttons wait for the panel to open";
    const int paused_at = tick();
    EXPECT_GT(paused_at, 0);
    const int music_step = AUDIO_TIME_SETTER::active_audio_segment;
    game.frames(120);
    EXPECT_EQ(tick(), paused_at);
    EXPECT_EQ(AUDIO_TIME_SETTER::active_audio_segment, music_step);
    EXPECT_TRUE(PauseManager::game_paused);

    ASSERT_TRUE(game.press("resume"));
    game.frames(30);
    EXPECT_FLOAT_EQ(game_time().scale(), 0.5F);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_FALSE(PauseManager::game_paused);
    EXPECT_GT(tick(), paused_at);

    game.key(Key::escape);
    game.frames(30);
    ASSERT_TRUE(game.press("retry"));
    game.frames(30);
    EXPECT_FLOAT_EQ(game_time().scale(), 1);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::INGAME);
    EXPECT_FALSE(PlayerController::find()->is_playing());
}

// The create tutorial's pause card holds resume and retry; leaving the level moves it on rather than leaving it stuck.
TEST(Pause, LeavingMovesTheCreateTutorialOnFromItsPauseCard) {
    const TemporaryFolder folder;
    TestGame game({.data_dir = folder.path()});
    game.pass_the_first_intro();
    game.open_from_the_menu(1);
    game.key(Key::space);
    game.frames(30);
    TUTORIALS::tutorial_create_index = 4;
    game.key(Key::escape);
    game.frames(30);
    ASSERT_EQ(TUTORIALS::tutorial_create_index, 5);
    EXPECT_TRUE(game.press("resume")) << "reachable, though it does nothing";
    game.frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::PAUSE) << "the card holds the attempt";
    ASSERT_TRUE(game.press("exit"));
    game.frames(5);
    EXPECT_EQ(TUTORIALS::tutorial_create_index, 6);
}

} // namespace
} // namespace zuv
