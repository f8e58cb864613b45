/*
 * Plays whole attempts of a level without a screen and compares every sample with a score built
 * from the same clips. A test lays its cells, announces the level and starts the attempt through
 * begin(), then queues touches and coins as cues in physics steps. Running the recording forward
 * fires those cues, and the expected clips are entered at times counted from the attempt's start.
 * Because the comparison is exact, a sound that should be absent is tested simply by leaving it
 * out of the score.
 */
#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "effects/colours/theme.h"
#include "music/level_music.h"
#include "music/music_fixture.h"
#include "music/sound_effects.h"
#include "state/levels/worlds.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zuv {
namespace {

using Utilities::cell_index;
using COIN_TYPE = CoinAddedToTrackEvent::COIN_TYPE;

std::string bank(int number, const std::string& clip) {
    return fmt::format("World Audio Banks/World Track Bank {}/{}", number, clip);
}

class LevelMusic : public MusicFixture {
protected:
    void begin() {
        AudioInitialization::Instance()->OnLevelGenerated(level);
        start_attempt();
    }

    /// The kick and the start voice, from step `first` to step `last`.
    void expect_backing(int first, int last, int world = 0) {
        // Steps 1 to 34 give kicks on 4, 8 and so on to 32, soft kicks on 11, 19 and 27, and the
        // voice on 30. Steps 3 and 35 stay empty, as both are 3 within their loop.
        for (int step = first; step <= last; ++step) {
            if (step % 4 == 0) {
                sound.expect("music/kick", time_of(step));
            } else if (step % 8 == 3 && step % 32 != 3) {
                sound.expect("music/kick_soft", time_of(step));
            } else if (step % 32 == 30) {
                sound.expect(bank(world, "start"), time_of(step));
            }
        }
    }

    void collect_at(int step, int count, int ring, bool last = false) {
        raise_at(step, count, OnCoinCollect{.index = cell_index(ring, 3), .finalCoin = last});
    }

    // A coin's note comes half a step after its step begins: 4320 of 8640 samples.
    void expect_coin(int ring, int step) { sound.expect(fmt::format("music/coin_{}", ring), time_of(step) + 4320); }

    Level level;
};

TEST_F(LevelMusic, IsSilentUntilTheStartAndLeavesOutStepZeroTheFirstTime) {
    AudioInitialization::Instance()->OnLevelGenerated(level);
    sound.frames(100);
    start_attempt();
    sound.until(time_of(34));
    // Step 0 would begin 4800 samples before the attempt itself, so the score starts at 1. Step
    // 32, the same place in the second loop, is expected.
    expect_backing(1, 34);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, IsStillOnItsGridAfterTenMinutes) {
    begin();
    collect_at(2, 1, 12);
    game.frames(10 * 60 * 60);
    // The ten minutes are 36,000 frames of 800 samples, which end within step 3333, in loop 104.
    // Recording starts afresh there, so only the last stretch is compared.
    sound = Recording(game);
    constexpr int loop = 105;
    sound.until(time_of(32 * (loop + 1)));

    // Starts at step 3328, before the recording does: clips that began earlier may still be
    // ringing, and the score adds the rest of them.
    expect_backing(32 * (loop - 1), 32 * (loop + 1));
    expect_coin(12, 32 * (loop - 1) + 3);
    expect_coin(12, 32 * loop + 3);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, ACoinsNoteComesBackEveryLoopUntilTheReset) {
    begin();
    // One physics step separates the two coins. At count 9 the target is still step 3, at count 10
    // it is step 4.
    collect_at(2, 9, 5);
    collect_at(2, 10, 25);
    sound.until(time_of(78));
    expect_backing(1, 78);
    for (const int loop : {0, 32, 64}) {
        expect_coin(5, loop + 3);
        expect_coin(25, loop + 4);
    }
    start_attempt();
    sound.until(time_of(8));
    expect_backing(1, 8);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, CoinsOnTheirStepsBringTheSnareAndAChordOnce) {
    // In the first half band 1 is the busiest, band 2 has a third of that and band 4 a quarter. The second is empty.
    for (const auto& [ring, cells] : {std::pair{5, 12}, {8, 4}, {14, 3}}) {
        for (int segment = 0; segment < cells; ++segment) {
            level.set_cell(cell_index(ring, segment), CELL_ID::NORMAL);
        }
    }
    begin();
    // The cells laid for the pad also leave steps in the outline. Without this node their glitches
    // stay out of the sound, as they are not in the score.
    game.scene.find("Glitch")->destroy();
    std::vector<COIN_TYPE> types;
    EventsManager::AddListener<CoinAddedToTrackEvent>(
        game.scene, [&](const CoinAddedToTrackEvent& event) { types.push_back(event.coinType); });
    const std::array steps{6, 6, 8, 8, 9, 14, 24};
    for (const int step : steps) {
        // A coin collected two physics steps into a step is meant for the next one, hence step -
        // 1.
        collect_at(step - 1, 2, 10, step == steps.back());
        // Steps 6 and 8 occur twice, so their note is entered twice and must sound at double
        // strength, while the chord and the snare below are entered once.
        expect_coin(10, step);
    }
    sound.until(time_of(31));

    expect_backing(1, 31);
    // On step 6 the bands with the full share and with a third are heard, the one with a quarter
    // is not. Step 14 draws on the empty second half and has the base alone.
    for (const auto& [clip, step] :
         {std::pair{"pad_base", 6}, {"pad_1", 6}, {"pad_2", 6}, {"pad_base", 14}, {"snare", 8}, {"snare", 24}}) {
        sound.expect(fmt::format("music/{}", clip), time_of(step));
    }
    EXPECT_TRUE(sound.matches_score());
    using enum COIN_TYPE;
    // The last coin is reported as FINAL although it lands on a snare step and brings the snare.
    EXPECT_THAT(types, testing::ElementsAre(PAD_PULSE, PAD_PULSE, SNARE, SNARE, NORMAL, PAD_PULSE, FINAL));
}

TEST_F(LevelMusic, ATouchedGroupAddsItsBassOnceInEachAttempt) {
    SaveDataManager::currentWorldIndex = 9;
    // Full rings keep the outline level, so no glitch mixes with the bass.
    for (int segment = 0; segment < 32; ++segment) {
        level.set_cell(cell_index(4, segment), CELL_ID::DEATH);
        level.set_cell(cell_index(6, segment), CELL_ID::SPEED);
        level.set_cell(cell_index(8, segment), CELL_ID::JUMP);
        level.set_cell(cell_index(10, segment), CELL_ID::FADE);
    }
    begin();
    // Touches also set off sound effects. They are no part of this score, so their manager goes.
    OneShotSoundEffectManager::Instance()->remove();
    touch_at(1, 1, CELL_ID::DEATH, cell_index(4, 0));
    touch_at(4, 1, CELL_ID::SPEED, cell_index(6, 0));
    touch_at(4, 2, CELL_ID::JUMP, cell_index(8, 0)); // Its step is taken, and it is used up all the same.
    // Another cell of the same ring belongs to the group that has already sounded, so it adds
    // nothing.
    touch_at(7, 1, CELL_ID::SPEED, cell_index(6, 9));
    touch_at(8, 1, CELL_ID::JUMP, cell_index(8, 0));
    raise_at(9, 1, SpecialAbilityEvent{CELL_ID::FADE, false, cell_index(10, 0)});
    sound.until(time_of(46));
    expect_backing(1, 46, 9);
    // The touch in step 4 is heard from step 5 and again every 16 steps. The DEATH touch and the
    // event whose flag is false leave no trace.
    for (const int step : {5, 21, 37}) {
        sound.expect(bank(9, "bass_1"), time_of(step));
    }

    start_attempt();
    // The group used up before the reset sounds again. Count 12 is too late for step 2, so the
    // bass falls on step 3.
    touch_at(1, 12, CELL_ID::JUMP, cell_index(8, 0));
    sound.until(time_of(8));
    expect_backing(1, 8);
    sound.expect(bank(9, "bass_2"), time_of(3));
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, ALevelOfNoWorldTakesItsBassByTheThemeItIsShownIn) {
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    SaveDataManager::currentWorldIndex = 10;
    level.set_background(22); // In the header this is a group too, and a column that stands out.
    LevelGenerator::back_colour = Colours::glowing_theme;
    level.set_cell(cell_index(23, 40), CELL_ID::FLOAT);
    begin();
    OneShotSoundEffectManager::Instance()->remove();
    touch_at(24, 1, CELL_ID::FLOAT, cell_index(23, 40));
    sound.until(time_of(33));
    expect_backing(1, 33, 0);
    // The theme picks the bass bank, while the start voice stays with bank 0. The world index of
    // 10 set above shows in neither.
    sound.expect(bank(Colours::glowing_theme % 9, "bass_1"), time_of(25));
    sound.expect("music/glitch_1", time_of(31));
    sound.expect("music/glitch_1", time_of(32));
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, APauseMovesAllLaterOnsetsByItsLength) {
    begin();
    // The kick of step 4 is due 29,760 samples into the attempt. Whole frames bring the first
    // pause to 28,000, so the kick is 1760 samples away.
    sound.until(time_of(4) - 2400);
    set_paused(true);
    sound.frames(150);
    set_paused(false);
    // A second pause, before the kick that both hold back.
    sound.frames(1);
    set_paused(true);
    sound.frames(60);
    set_paused(false);
    // Only the 150 + 60 paused frames count, at 800 samples each; the frame between them was
    // played. Moving the start moves the whole score, which holds because nothing sounds before
    // step 4.
    started += 168'000;
    // An end of a pause that never began must shift nothing.
    at(4, 1, [] { set_paused(false); });
    sound.until(time_of(40));
    expect_backing(1, 40);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, DeathSilencesWhatIsNotYetScheduledUntilTheReset) {
    begin();
    raise_at(7, 1, mute_music{});
    sound.until(time_of(40));
    // The event comes shortly before step 8, whose kick is already scheduled and still sounds. The
    // soft kick of step 11 does not.
    expect_backing(1, 8);
    start_attempt();
    sound.until(time_of(6));
    expect_backing(1, 6);
    EXPECT_TRUE(sound.matches_score());
}

TEST_F(LevelMusic, ARunAtAHundredTimesTheSpeedIsSilent) {
    begin();
    game_time().set_scale(100);
    // At normal speed these 96,000 samples would contain the kicks of steps 4 and 8, so silence
    // here is a real result.
    sound.frames(120);
    EXPECT_EQ(sound.peak(), 0);
}

TEST_F(LevelMusic, EverythingAtOnceStaysBelowFullScaleWithoutAClick) {
    for (int group = 0; group < 16; ++group) {
        for (int ring = 2 + group; ring < 26; ring += 3) {
            level.set_cell(cell_index(ring, 2 * group), CELL_ID::JUMP);
        }
    }
    for (int world = 0; world < world_count; ++world) {
        SaveDataManager::currentWorldIndex = world;
        begin();
        // One touch in each of the first 16 steps, so that every touch has a step to itself.
        for (int group = 0; group < 16; ++group) {
            touch_at(group, 1, CELL_ID::JUMP, cell_index(2 + group, 2 * group));
        }
        for (int coin = 0; coin < 20; ++coin) {
            collect_at(1 + 2 * coin, 1, 4 + coin);
        }
        touch_at(1, 1, CELL_ID::SPEED);
        // The end of the level brings its own sounds over the fullest loop.
        raise_at(40, 1, OnAllCoinsCollected{});
        at(44, 1, [] { OneShotSoundEffectManager::Instance()->play_firework_all_complete(); });
        at(48, 1, [] { OneShotSoundEffectManager::Instance()->play_firework_sound(); });
        at(52, 1, [] { OneShotSoundEffectManager::Instance()->play_win_screen_pop_up(); });
        // 352 frames reach just past the onset of step 33. The recording therefore covers the
        // second loop, when the basses and the early coins have come round and the closing effects
        // join in.
        game.frames(32 * 11);
        sound = Recording(game);
        sound.until(time_of(64));
        // The lower bound proves that the mix is really playing; silence would pass the other two
        // checks.
        EXPECT_GT(sound.peak(), 0.4F) << world;
        EXPECT_LT(sound.peak(), 0.8F) << world;
        EXPECT_EQ(sound.first_click(), std::nullopt) << world;
    }
}

} // namespace
} // namespace zuv
