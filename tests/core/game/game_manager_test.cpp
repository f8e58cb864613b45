/*
 * Plays whole attempts through the scene, from the idle disc to a win, a death or a level that
 * cannot be read. Each test opens a level, starts it and counts the events raised; the counters
 * are live references, so they are read again after later frames. The timing matters, since a
 * death resets the game only after a fixed number of frames.
 */
#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/ports/interface_ports.h"
#include "core/rules/attempt_support.h"
#include "core/rules/playback.h"
#include "effects/colours/theme.h"
#include "state/store/level_session.h"
#include "support/log_capture.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using enum CELL_ID;

class GameScene : public testing::Test, public TestLevelScene {};

TEST_F(GameScene, IdlesUntilThePressAndThenSpinsToZero) {
    open(floor_level());
    const auto& disc = *LevelSchematicManager::find();
    frames(120);
    EXPECT_NEAR(disc.RotationValue(), 190, 0.2);
    EXPECT_FALSE(player().is_playing());

    const int& starts = count<GameStartEvent>();
    ASSERT_TRUE(press("start"));
    // A second way to start, right after the button. Only one start event may come of the two, nor
    // may the later press and key add another.
    key(Key::space);
    run_until([] { return player().is_playing(); });
    EXPECT_LT(disc.RotationValue(), 1);
    EXPECT_FALSE(press("start"));
    key(Key::space);
    frames(200);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(disc.node().angle(), attempt().rotation(), 1.5);
}

TEST_F(GameScene, TheLastCoinWinsAndTheEndOfTheCelebrationCompletesTheLevel) {
    open(floor_level({{7, 5, COIN}, {7, 9, COIN}}));
    std::vector<int> completed_with;
    EventsManager::AddListener<OnLevelCompleteEvent>(
        game(), [&](const OnLevelCompleteEvent& event) { completed_with.push_back(event.coinsInLevel); });
    const int& wins = count<OnAllCoinsCollected>();
    start();
    play_to_the_end();
    // Taken at the win, to show that the clock stands still during the ten frames that follow.
    const int ticks = ScoreManager::ticks();
    frames(10);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(GameManager::level_complete);
    EXPECT_EQ(ScoreManager::ticks(), ticks);
    EXPECT_EQ(game().node().scene().find("Coin"), nullptr);

    // Raised by hand, so the test need not wait for the celebration to run out.
    EventsManager::Raise(EndCelebrationEvent{});
    EXPECT_THAT(completed_with, testing::ElementsAre(2));

    // Two resets in a row must leave 2 coins; adding to the old quantity would give 4 or more.
    game().Reset();
    game().Reset();
    frames();
    EXPECT_FALSE(GameManager::level_complete);
    EXPECT_EQ(game().get_coin_quantity(), 2);
    EXPECT_EQ(game().get_coins_collected(), 0);
    EXPECT_EQ(ScoreManager::ticks(), 0);
}

TEST_F(GameScene, ADeathIsCountedOnceAndResetsOnThe61stFrame) {
    // The first level has two deadly cells next to each other, which could count twice. The second
    // is empty, so the player falls off the screen.
    for (const Level& level : {floor_level({{6, 5, DEATH}, {7, 5, DEATH}}), Level{}}) {
        open(level);
        const int& deaths = count<OnPlayerDeath>();
        const int& resets = count<ResetEvent>();
        start();
        play_to_the_end(); // The frame of the death is the first.
        frames(59);
        EXPECT_EQ(resets, 0);
        frames();
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(deaths, 1);
    }
    // These totals run over both levels: two deaths, of which one was a fall.
    EXPECT_EQ(SaveDataManager::deaths_this_level_session, 2);
    EXPECT_EQ(SaveDataManager::times_fell_off_screen_this_session, 1);
}

TEST_F(GameScene, AWinInTheStepOfADeathLeavesNoTraceOfTheDeath) {
    // The falling player meets death and a coin at once in some such column.
    std::optional<Level> close_call;
    // The margin of 64 keeps the coin, at most 33 further on, inside the editable rings.
    for (int index = level_index::first_cell; index < level_index::editable_end - 64 && !close_call; ++index) {
        // In rings of 32 segments these are the next segment, and the cell one ring out with its
        // two neighbours.
        for (const int offset : {1, 31, 32, 33}) {
            Level level;
            level.set_cell(index, DEATH);
            level.set_cell(index + offset, COIN);
            EventLog log;
            const Course course(level);
            // The rules alone report both the death and the win here, so it is the scene that must
            // hold the death back.
            if (play_back(course, {}, 100, &log).outcome() == Outcome::won && !log.all<OnPlayerDeath>().empty()) {
                close_call = level;
            }
        }
    }
    ASSERT_TRUE(close_call);
    open(*close_call);
    const int& deaths = count<OnPlayerDeath>();
    start();
    play_to_the_end();
    // More than the 61 frames to a reset after a death; such a reset would clear the completed
    // flag.
    frames(70);
    EXPECT_TRUE(GameManager::level_complete);
    EXPECT_EQ(deaths, 0);
}

TEST_F(GameScene, AnUnreadableLevelIsLoggedAndLeft) {
    struct Menus : MenuPort {
        int leaves = 0;
        void leave_unreadable_level() override { ++leaves; }
    };
    const Menus& menus = ports::menus.connect<Menus>();
    const LogCapture log;
    open_level_text("1,2,,3");
    frames(2);
    // Neither the key nor the 200 frames may start play in a level that was never built.
    key(Key::space);
    frames(200);
    EXPECT_EQ(menus.leaves, 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("cannot be read"));
    EXPECT_FALSE(player().is_playing());

    // No built-in level has been chosen.
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    world().load_scene(scene_names::game);
    frames(2);
    EXPECT_EQ(menus.leaves, 2);
}

TEST_F(GameScene, AnyIntegersMakeALevelThatPlays) {
    // The fixed seed gives the same levels on every run, so a failure can be repeated.
    std::mt19937 random(5);
    // From the shortest length that is accepted to more than the full 1500 values.
    for (const int length : {1024, 1051, 1101, 1350, 1500, 1700}) {
        std::vector<int> values(length);
        // About a third are raw 32-bit numbers, negative when above 2147483647; the others lie
        // between 0 and 11, where cell kinds are likely.
        std::ranges::generate(values, [&] { return static_cast<int>(random() % 3 == 0 ? random() : random() % 12); });
        open_level_text(write_level_text(values));
        frames(2);
        game_time().set_scale(10);
        start();
        frames(10);
        // Ends the level by force, since a random disc may never be won.
        game().DEBUG_complete_level();
        frames(10);
        EXPECT_LT(LevelGenerator::back_colour, background_count);
    }
}

TEST_F(GameScene, OnlyTheDynamicBackgroundFollowsTheCellsAndAResetRestoresIt) {
    Level level = floor_level({{6, 4, DEATH}});
    for (const auto& [theme, at_rest, after_death] :
         {std::tuple(58, rgb(0x141414), rgb(0xd83a2c)), std::tuple(1, rgb(0x2896bb), rgb(0x2896bb))}) {
        level.set_background(theme);
        open(level);
        start();
        play_to_the_end();
        EXPECT_EQ(to_bytes(Colours::BACKGROUND_COLOUR), after_death);
        game().Reset();
        // Checked with no frame in between, so the reset itself must restore the colour.
        EXPECT_EQ(to_bytes(Colours::BACKGROUND_COLOUR), at_rest);
    }
}

} // namespace
} // namespace zuv
