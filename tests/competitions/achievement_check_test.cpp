/*
 * Follows achievements from the statistics counters to their unlock, payment, pop-up and sound.
 * The tests set counters, let ACHIEVEMENTS judge them or open a tile's pop-up directly, then run
 * frames and read the screen, the currency and the mixed audio. check_achievements() unlocks one
 * achievement at a time, pays it and announces it, and does nothing while a pop-up is open, so
 * each announcement must be closed before the next call. The pop-up stack is global and is emptied
 * before and after each test.
 */
#include "competitions/achievements/achievement_check.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/inspection.h"
#include "music/menu/volume_controller.h"
#include "music/mixer_groups.h"
#include "popups/achievements/achievement_pop_up.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/achievements.h"
#include "state/store/currencies.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using namespace SaveDataManager;

class AchievementCheck : public testing::Test, public TestEngine {
protected:
    AchievementCheck() {
        SaveDataManager::start_up();
        reset_stack();
        fill_standard_close_rules();
        // One reward per tier, lowest first. The sums and texts below rely on these values: 50 for
        // easy, 100 for medium, 250 for tier 3.
        RemoteVariables::ACHIEVEMENT_COIN_REWARD = {50, 100, 150, 250, 1000};
        Text_Data::SET_UP_ALL_TEXT(1);
    }
    ~AchievementCheck() override { reset_stack(); }

    // Compares whole texts, so a phrase inside a longer line does not count as shown; this matters
    // where a test expects false.
    static bool shows(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == words; });
    }

    /// Closes the open announcement through the stack.
    void close_announcement() {
        // The first frames let the pop-up finish opening and the last ones let it leave, as a
        // pop-up still open would block the next check.
        frames(17);
        close_pop_up();
        frames(30);
    }
};

// Every tier's first achievement comes before any second one, one at a time, and each pays its tier once.
TEST_F(AchievementCheck, UnlocksIndexFirstOneAtATimeAndPaysEachOnce) {
    // Both achievements are reached at once. Index 0 is tried in every tier before index 1, so the
    // medium one comes first and the easy one waits for the next call.
    STATS_num_perfect_taps = 5;       // easy 2
    STATS_num_lvls_over_100_taps = 1; // medium 1
    const int bits = GetCurrencyCollected();

    ASSERT_TRUE(ACHIEVEMENTS::check_achievements());
    EXPECT_EQ(achievements_med_unlocked_int[0], 1);
    EXPECT_EQ(achievements_easy_unlocked_int[1], 0);
    EXPECT_EQ(GetCurrencyCollected(), bits + 100) << "paid with the unlock, as it is announced";
    frames(17);
    EXPECT_TRUE(shows(Text_Data::NOTIFICATIONS_achievements_complete));
    EXPECT_TRUE(shows(Text_Data::ACHIEVEMENTS_medium_title_[0]));
    EXPECT_FALSE(shows("1 / 1")) << "an announcement shows no progress";
    EXPECT_FALSE(ACHIEVEMENTS::check_achievements()) << "nothing unlocks while a pop-up is open";
    EXPECT_EQ(achievements_easy_unlocked_int[1], 0);

    close_announcement();
    EXPECT_EQ(GetCurrencyCollected(), bits + 100) << "closing pays nothing more";
    ASSERT_TRUE(ACHIEVEMENTS::check_achievements());
    EXPECT_EQ(achievements_easy_unlocked_int[1], 1);
    close_announcement();
    // 100 for medium and 50 for easy. The counters still meet their targets, but both are marked
    // unlocked, so the check that follows finds nothing to pay.
    EXPECT_EQ(GetCurrencyCollected(), bits + 150);
    EXPECT_FALSE(ACHIEVEMENTS::check_achievements());
}

// Perfect worlds are counted again from the progress; the last godlike achievement is never reached.
TEST_F(AchievementCheck, CountsWhatIsReachedFromTheCountersAndTheProgress) {
    STATS_num_perfect_time = 100;
    STATS_num_perfect_taps = 99;
    // No progress stands behind this 4, so the recount must replace it with 0 and not add to it.
    // It runs before the achievement info is set up from the counters.
    STATS_num_worlds_completed_perfect_taps = 4;
    ACHIEVEMENTS::recount_perfect_worlds();
    ACHIEVEMENTS::set_up_achievement_info();
    EXPECT_EQ(STATS_num_worlds_completed_perfect_taps, 0) << "no world has all its taps targets met";
    const auto& hard = ACHIEVEMENTS::current_of(static_cast<int>(ACHIEVEMENTS::Tier::hard));
    const auto& hard_targets = ACHIEVEMENTS::target_of(static_cast<int>(ACHIEVEMENTS::Tier::hard));
    EXPECT_GE(hard[2], hard_targets[2]);
    EXPECT_LT(hard[1], hard_targets[1]);

    const auto godlike = static_cast<int>(ACHIEVEMENTS::Tier::godlike);
    EXPECT_LT(ACHIEVEMENTS::current_of(godlike)[11], ACHIEVEMENTS::target_of(godlike)[11]);
    // The arguments are tier and index. Tier 3, index 8 is the tile whose progress the next test
    // reads as hours.
    EXPECT_TRUE(ACHIEVEMENTS::counts_play_time(0, 8));
    EXPECT_TRUE(ACHIEVEMENTS::counts_play_time(1, 7));
    EXPECT_TRUE(ACHIEVEMENTS::counts_play_time(3, 8));
    EXPECT_FALSE(ACHIEVEMENTS::counts_play_time(2, 8));
}

// A tile's pop-up shows the progress, play time in hours past a day; the last godlike achievement a thousand rewards.
TEST_F(AchievementCheck, ATilesPopUpShowsTheProgressAndTheRewardStillToWin) {
    // 3661 seconds are one hour, one minute and one second. The target of 100 hours stays in hours
    // and does not turn into days.
    STATS_time_played_in_total = 3661;
    create_achievement_popup(false, static_cast<int>(AchievementShown::not_yet), 3, 8);
    frames(17);
    EXPECT_TRUE(shows("01:01:01 / 100:00:00"));
    EXPECT_TRUE(shows("250"));
    close_pop_up();
    frames(30);

    create_achievement_popup(false, static_cast<int>(AchievementShown::not_yet), 4, 11);
    frames(17);
    // The usual reward of this tier is 1000, and a thousand times that is 1000000.
    EXPECT_TRUE(shows("1000000"));
    const int bits = GetCurrencyCollected();
    close_pop_up();
    EXPECT_EQ(GetCurrencyCollected(), bits) << "a tile's pop-up pays nothing";
}

// The details drone is heard only while an achievement's panel shows, and at its full presence once that is open.
TEST_F(AchievementCheck, TheDetailsDroneFollowsThePopUp) {
    SaveDataManager::AUDIO_is_on = 1;
    scene.add<AUDIO_master_volume_controller>();
    // The looped sample 16384 is half of the 16-bit full scale, 32768. Dividing the output by 0.5
    // therefore leaves the gain alone, and silence gives the logarithm of 0, which is -INFINITY.
    AudioSource probe(
        {.clip = std::make_shared<const Clip>(Clip{1, {16384}}), .group = mixer_groups::details(), .loop = true});
    probe.play();
    const auto decibels = [this] { return 20 * std::log10(machine().frame_sound().back() / 0.5F); };
    frames(140);
    EXPECT_EQ(decibels(), -INFINITY) << "no pop-up yet";

    create_achievement_popup(false, static_cast<int>(AchievementShown::not_yet), 0, 0);
    frames(17);
    // At -20 decibels the amplitude is a tenth, so the probe's 0.5 comes out as about 0.05.
    EXPECT_NEAR(decibels(), -20, 0.1);
    close_pop_up();
    frames(30);
    EXPECT_EQ(decibels(), -INFINITY);
}

} // namespace
} // namespace zuv
