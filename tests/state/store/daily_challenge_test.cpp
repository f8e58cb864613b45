/*
 * Checks how a daily challenge gets its limits, which level the date and the unlocked worlds
 * select, and what a change of day does to the streaks. The challenge is described by globals: a
 * test sets the type, the codes and the level's own targets, then calls decode_challenge, and only
 * then asks for the limits. Factors found by one decode stay for the next, so the order of the
 * calls matters.
 */
#include "state/store/daily.h"
#include "state/store/daily_challenge.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace DAILY_challenges;

// One row: the fields up to perfect_time are set before decoding, coins is handed to bits_target,
// and the last three are the expected results. Times are whole hundredths of a second, so 1361 is
// 13.61 s.
struct Limits {
    ChallengeType type;
    int bits_code;
    int target_code;
    int perfect_taps;
    int perfect_time;
    int coins;
    int taps_limit;
    int time_target;
    int bits;
};

// The products are single precision, as the limits have always been: 0.6 x 45 is a little above 27.
TEST(DailyChallenge, TheLimitsComeFromTheLevelsTargetsInSinglePrecision) {
    // Tap limits round up, so the little above 27 in the first row becomes 28. The taps rows
    // expect no time target, while the time and bits rows have one and no tap limit. bits_target
    // answers for a taps challenge too: 10 coins give 2 in the last row.
    const Limits cases[] = {
        {ChallengeType::taps, 1, 6, 45, 0, 0, 28, 0, 0},
        {ChallengeType::time, 1, 2, 0, 1234, 0, 0, 1361, 0},
        {ChallengeType::bits, 3, 1, 0, 500, 37, 0, 503, 19},
        {ChallengeType::taps, 4, 8, 10, 0, 10, 9, 0, 2},
    };
    for (const Limits& limits : cases) {
        challenge_type = limits.type;
        bits_multiplier = limits.bits_code;
        target_type = limits.target_code;
        perfect_taps = limits.perfect_taps;
        perfect_time = limits.perfect_time;
        // Cleared so that the 0 expected in the last row cannot be confused with the 503 left by
        // the row before.
        time_target = 0;
        decode_challenge();
        EXPECT_EQ(taps_limit(), limits.taps_limit) << limits.perfect_taps;
        EXPECT_EQ(time_target, limits.time_target) << limits.perfect_time;
        EXPECT_EQ(bits_target(limits.coins), limits.bits) << limits.coins;
    }
}

// Reaching a limit is allowed; going past it ends the attempt.
TEST(DailyChallenge, TheLimitIsExceededOnlyPastIt) {
    challenge_type = ChallengeType::taps;
    target_type = 6;
    perfect_taps = 45;
    decode_challenge();
    // Only the challenge's own measure counts: 28 taps are exactly the limit for a target of 45,
    // and the 500 seconds are ignored.
    EXPECT_FALSE(limit_exceeded(28, 500));
    EXPECT_TRUE(limit_exceeded(29, 0));

    challenge_type = ChallengeType::time;
    target_type = 2;
    perfect_time = 1234;
    decode_challenge();
    // The other way round, 500 taps do not matter and 13.61 s is just the 1361 hundredths allowed;
    // one hundredth more is too much.
    EXPECT_FALSE(limit_exceeded(500, 13.61F));
    EXPECT_TRUE(limit_exceeded(0, 13.62F));

    // A type outside the known ones has no limit at all.
    challenge_type = static_cast<ChallengeType>(7);
    EXPECT_FALSE(limit_exceeded(1000, 1000));
}

// A code outside its table keeps the factor before it; with none yet, the target is the level's own.
TEST(DailyChallenge, AnUnknownCodeKeepsThePreviousFactor) {
    challenge_type = ChallengeType::taps;
    perfect_taps = 20;
    bits_multiplier = 2;
    target_type = 3;
    decode_challenge();
    // Neither 9 nor 0 is in its table, so the factors of codes 2 and 3 still apply: 20 taps become
    // 25, and 8 coins become 6.
    bits_multiplier = 9;
    target_type = 0;
    decode_challenge();
    EXPECT_EQ(taps_limit(), 25);
    EXPECT_EQ(bits_target(8), 6);

    // Drops the kept factor. target_type is still the unknown 0, so nothing replaces it and the
    // limit is the plain 20.
    target = 0;
    decode_challenge();
    EXPECT_EQ(taps_limit(), 20);
}

TEST(DailyChallenge, TheTierFollowsTheWorldsUnlocked) {
    using SaveDataManager::worlds_unlocked_int;
    struct Case {
        std::vector<int> unlocked;
        int tier;
    };
    // The number of unlocked worlds does not decide: 0, 1, 2 and 0, 4, 5 are three worlds each,
    // but give tiers 1 and 3. With the first world alone the tier is -1.
    const Case cases[] = {{{0}, -1},         {{0, 1}, 1},          {{0, 1, 2}, 1},
                          {{0, 1, 2, 3}, 2}, {{0, 1, 2, 3, 4}, 2}, {{0, 4, 5}, 3}};
    for (const Case& tiers : cases) {
        worlds_unlocked_int = {};
        for (const int world : tiers.unlocked) {
            worlds_unlocked_int.at(static_cast<std::size_t>(world)) = 1;
        }
        // Reset so that a tier left by the case before cannot pass for the new one.
        SaveDataManager::DAILY_TIER_LEVEL = 0;
        EXPECT_EQ(get_daily_tier_level(), tiers.tier) << tiers.unlocked.size();
    }
    worlds_unlocked_int = {};
}

// 3 February: the third level of the tier's set, with the option of the even months.
TEST(DailyChallenge, TheDayOfTheMonthChoosesTheLevelAndTheMonthTheOption) {
    const TestEngine engine({.date = std::chrono::year(2027) / std::chrono::February / 3});
    SaveDataManager::worlds_unlocked_int = {1, 1, 1, 1};
    select_level();
    EXPECT_EQ(SaveDataManager::current_daily_world, 1);
    // Levels count from 0, so the 3rd of the month is index 2.
    EXPECT_EQ(SaveDataManager::current_daily_level, 2);
    EXPECT_EQ(SaveDataManager::current_daily_challenge_option, 1);
    SaveDataManager::worlds_unlocked_int = {};
}

// A completion keeps the streaks through the next day's change, and loses them when a whole day is missed.
TEST(DailyChallenge, AMissedDayBreaksBothStreaksAtTheDayChange) {
    TestEngine engine({.date = std::chrono::year(2027) / std::chrono::March / 1});
    using namespace SaveDataManager;
    STATS_num_dailys_in_a_row = 0;
    STATS_num_dailys_in_a_row_TOTAL = 0;
    // The day change is dealt with before the win; the other way round, the check could clear the
    // completion just made.
    check_days_since_last_reset();
    daily_challenge_complete(1);

    engine.machine().skip_time(std::chrono::days(1));
    check_days_since_last_reset();
    EXPECT_EQ(DAILY_challenge_complete, 0);
    EXPECT_EQ(STATS_num_dailys_in_a_row_TOTAL, 1);
    check_days_since_last_reset();
    daily_challenge_complete(1);

    // The last win was on the 2nd and it is now the 4th, so the 3rd passed without one and both
    // streaks end.
    engine.machine().skip_time(std::chrono::days(2));
    check_days_since_last_reset();
    EXPECT_EQ(STATS_num_dailys_in_a_row, 0);
    EXPECT_EQ(STATS_num_dailys_in_a_row_TOTAL, 0);
}

} // namespace
} // namespace zuv
