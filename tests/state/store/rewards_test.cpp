/*
 * Follows what the store does with the results of play: bits and records for a finished level,
 * session counters moved into the totals, the waits before uploading and promoting, and the
 * currency balances. Each test starts on a new folder, so balances begin at 0 and the expected
 * sums build on the calls before them. The current level, its targets and the modes are globals
 * outside that folder, which the fixture sets before a test or puts back after it.
 */
#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "state/remote/remote_variables.h"
#include "state/saved_game.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "state/store/level_session.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"

#include <gmock/gmock.h>

#include <limits>

namespace zuv {
namespace {

using namespace SaveDataManager;

class Store : public testing::Test {
protected:
    // The time target is kept in two forms that have to agree: 20 seconds and 2000 hundredths.
    void SetUp() override {
        currentWorldIndex = 2;
        currentLvlIndex = 6;
        LevelGenerator::current_taps_target = 10;
        LevelGenerator::current_time_target = 20;
        LevelGenerator::current_time_target_ticks = 2000;
    }
    // The globals outlive the game object. One test here leaves the daily mode switched on, which
    // would otherwise reach the tests after it.
    void TearDown() override {
        LevelGenerator::current_taps_target = 0;
        LevelGenerator::current_time_target = 0;
        LevelGenerator::current_time_target_ticks = 0;
        GameManager::GAME_MODE = GameManager::GAMEMODE::OFFLINE;
        DAILY_challenges::daily_challenge_gamemode = false;
    }

    TemporaryFolder folder;
    SavedGame game{folder.path()};
};

TEST_F(Store, PaysEachFirstOfALevelOnce) {
    // The first row pays 100 for the completion, 100 for each target met and the 20 coins, 320 in
    // all; repeating it pays nothing. In the third row each record goes its own way: 4 taps
    // replace 9, while 25 s leaves 19.5 s in place.
    const struct {
        int taps;
        float time;
        int bits;
        IndividualSaveDataEntry after;
    } plays[] = {
        // A first win with 20 coins that meets both targets.
        {9, 19.5F, 320, {true, true, true, 19.5F, 9, false, false, 1, 0}},
        {9, 19.5F, 0, {true, true, true, 19.5F, 9, false, false, 2, 0}},
        {4, 25, 0, {true, true, true, 19.5F, 4, false, false, 3, 0}},
    };
    for (const auto& [taps, time, bits, after] : plays) {
        const int before = GetCurrencyCollected();
        SaveOfflineLevel(taps, time, 20);
        EXPECT_EQ(GetCurrencyCollected() - before, bits) << taps;
        EXPECT_EQ(GetDataForCurrentLevel(), after) << taps;
    }
    EXPECT_EQ(STATS_num_coins_collected_total, 320);
    EXPECT_EQ(taps_target_current, 10);
}

TEST_F(Store, PaysEachTargetWhenItIsFirstMet) {
    // A skip counts as the first completion, with records that any play beats.
    SaveOfflineLevel(1000, 1000, 0);
    EXPECT_EQ(GetCurrencyCollected(), 100);
    // Both targets are now met for the first time, 200 bits. The 5 coins pay nothing because the
    // skip already was the first completion. 20.1 s still meets the target of 20 s.
    SaveOfflineLevel(10, 20.1F, 5);
    EXPECT_EQ(GetCurrencyCollected(), 300);
    EXPECT_EQ(GetTapsRecordForCurrentLevel(), 10);
    EXPECT_FLOAT_EQ(GetTimeRecordForCurrentLevel(), 20.1F);

    currentLvlIndex = 7;
    // One tap over the target and 20.11 s, just past what is still accepted, miss both targets.
    // What remains is 100 for the first completion and 3 coins: 300 + 103 = 403.
    SaveOfflineLevel(11, 20.11F, 3);
    EXPECT_EQ(GetCurrencyCollected(), 403);
    EXPECT_FALSE(GetDataForCurrentLevel().tapsComplete);
    EXPECT_FALSE(GetDataForCurrentLevel().timeComplete);
}

TEST_F(Store, LeavingADailyLeavesTheBuiltInLevelsStarts) {
    // The same session is played as a normal level with 3 starts, then as a daily with 5. The
    // level keeps only the 3, while deaths and time played count towards the totals in both
    // passes.
    for (const bool daily : {false, true}) {
        DAILY_challenges::daily_challenge_gamemode = daily;
        for (int start = 0; start < (daily ? 5 : 3); ++start) {
            num_times_levels_started_this_session_add_one();
        }
        player_died_add_one_this_level_session();
        update_time_played_this_level_session(2.5F);
        UPDATE_GAME_STATS_AFTER_LEVEL();
    }
    EXPECT_EQ(GetDataForCurrentLevel().times_started, 3);
    EXPECT_EQ(STATS_num_player_died, 2);
    EXPECT_EQ(STATS_time_played_in_total, 4); // 2.5 s rounds to 2, to the even second
    EXPECT_EQ(times_level_started_this_session + deaths_this_level_session + time_played_this_level_session, 0);
}

TEST_F(Store, WorksOutWaitsInSixtyFourBitsOnAFreshInstall) {
    // Nothing has happened yet: every stored time is the year 1, which old files hold too.
    first_promoted_time_reset = StoredTime();
    first_level_uploaded_time_reset = StoredTime();
    DAILY_last_time_completed = StoredTime();
    OLYMPUS_TIMECODE_NEXT_UPDATE = 0;
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // This many days is about 64 billion seconds, far beyond an int, so the waits below must be
    // subtracted in 64 bits and then held at the int's limits.
    EXPECT_EQ(get_days_since_last_completed(), 739'767);
    EXPECT_EQ(get_time_left_until_can_upload(), least);
    // More than a question: answering yes also starts the next wait, so the time left goes from
    // the smallest int to 5400 seconds.
    EXPECT_TRUE(can_i_upload_a_level());
    EXPECT_EQ(get_time_left_until_can_upload(), 90 * 60);
    EXPECT_EQ(get_time_left_until_can_promote(), least);
    EXPECT_TRUE(can_i_promote_a_level());
    EXPECT_LT(get_time_left_until_next_update(), -1'700'000'000);

    OLYMPUS_TIMECODE_NEXT_UPDATE = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(get_time_left_until_next_update(), most);
    // For promotions it is this call that starts the wait, of 96 hours.
    set_time_last_promoted();
    EXPECT_EQ(get_time_left_until_can_promote(), 96 * 3600);
    EXPECT_FALSE(can_i_promote_a_level());
}

TEST_F(Store, KeepsBalancesWithinAnInt) {
    constexpr int most = std::numeric_limits<int>::max();
    // The balance is already full, so the next 5 coins are dropped and the sum does not wrap to a
    // negative number.
    AddCoins(most);
    AddCoins(5);
    EXPECT_EQ(GetCurrencyCollected(), most);
    Remove_Cost_Of_IAP(most, Currency::bits);
    EXPECT_EQ(GetCurrencyCollected(), 0);

    add_deltas(2);
    // Each of the deltas is worth 300 bits, so 2 give 600.
    convert_deltas_to_bits(2);
    EXPECT_EQ(DELTAS, 0);
    EXPECT_EQ(GetCurrencyCollected(), 600);
    Remove_Cost_Of_IAP(300, Currency::deltas);
    // A price in deltas is taken off in full even from 0, and spending does not lower the total
    // ever received, which stays 2.
    EXPECT_EQ(DELTAS, -300);
    EXPECT_EQ(STATS_num_deltas_total, 2);

    total_likes = 120;
    likes_at_last_collection = 100;
    // New likes are the total less those already collected, 120 - 100 = 20. Converting them pays
    // 50 bits each, 600 + 1000 = 1600, and moves the collected mark to 120, which is why a total
    // of 150 then leaves 30 new ones.
    derive_likes();
    convert_likes_to_coins(20);
    EXPECT_EQ(GetCurrencyCollected(), 1600);
    EXPECT_EQ(STATS_new_likes, 0);
    save_total_number_of_likes(150, 3);
    EXPECT_EQ(STATS_new_likes, 30);
}

} // namespace
} // namespace zuv
