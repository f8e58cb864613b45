/*
 * Plays test adverts through the pop-up stack and checks when they appear, what they pay and what
 * they report. An interstitial depends on the completed levels and on the play time in the shared
 * timer, while a rewarded ad is asked for directly and pays once its card has run to the end. The
 * fixture sets the shared settings before each test, because they are static and a test may change
 * them. Payments are compared with a balance read beforehand, so the starting balance does not
 * matter.
 */
#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "screens/ads/adverts.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/currencies.h"
#include "state/store/offers.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace ADVERTS_NEW;
using POP_UP_generic::POPUP_TYPE;

class Adverts : public testing::Test, public TestEngine {
protected:
    Adverts() {
        SaveDataManager::start_up();
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        ADVERTS_Manager::fill_advert_close_rule();
        SaveDataManager::STEAM_VERSION = false;
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        // These limits fix the numbers in the tests: an interval of 165 seconds, doubled to 330
        // while few levels are completed, and a coin reward of 200.
        RemoteVariables::SECS_BETWEEN_ADS = 165;
        RemoteVariables::LVLS_BEFORE_ADS_HALF = 6;
        RemoteVariables::LVLS_BEFORE_ADS_FULL = 10;
        RemoteVariables::NUMBER_COINS[0] = 200;
        timer = 0;
    }
    ~Adverts() override { POP_UP_generic::reset_stack(); }

    // Runs the card's full length at sixty frames a second, plus 30 frames for it to close and
    // pay.
    void watch_to_the_end() { frames(ADVERTS_Manager::card_seconds * 60 + 30); }
};

// Up to 6 completed levels no interstitial comes, however long the play. From 7 to 9 the wait must
// exceed 2 x 165 = 330 seconds, so 330 fails and 331 passes. From 10 on it must exceed 165, so 165
// fails and 166 passes.
TEST_F(Adverts, InterstitialsFollowTheCompletedLevelsAndThePlaySinceTheLast) {
    const struct {
        int completed;
        float seconds;
        bool shown;
    } cases[] = {
        {6, 10000, false}, {7, 330, false}, {7, 331, true},  {9, 331, true},
        {10, 165, false},  {10, 166, true}, {40, 166, true},
    };
    for (const auto& one : cases) {
        SaveDataManager::STATS_num_levels_completed = one.completed;
        timer = one.seconds;
        check_if_time_for_ads();
        // The timer is cleared by the check itself, whereas the pop-up is looked for a frame
        // later.
        EXPECT_EQ(timer == 0, one.shown);
        frames(1);
        EXPECT_EQ(POP_UP_generic::current_popup == POPUP_TYPE::ADVERT, one.shown)
            << one.completed << " " << one.seconds;
        watch_to_the_end();
        POP_UP_generic::reset_stack();
    }
    GameManager::GAME_MODE = GAMEMODE::LEVEL_EDITOR;
    // The last row left 40 completed levels, so with 1000 seconds only the game mode can hold the
    // ad back.
    timer = 1000;
    check_if_time_for_ads();
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::ADVERT) << "never in a test play";
}

// Only a finished ad pays, and only a finished one counts as watched.
TEST_F(Adverts, OnlyAFinishedRewardedAdPaysAndItPaysOnce) {
    const int bits = SaveDataManager::GetCurrencyCollected();
    const int watched = SaveDataManager::STATS_num_ads_watched;
    show_rewarded_ad(Reward::bits);
    frames(1);
    ASSERT_TRUE(press("skip"));
    frames(30);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits) << "skipped";
    EXPECT_EQ(SaveDataManager::STATS_num_ads_watched, watched);

    // A value other than zero, so that the 0 expected below proves a reset.
    timer = 50;
    show_rewarded_ad(Reward::bits);
    watch_to_the_end();
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 200);
    EXPECT_EQ(timer, 0) << "a watched reward postpones the next interstitial";
    // Delivers a second finished result for the ad that has just paid; neither the balance nor the
    // watched count may move again.
    on_reward_ad_closed(ADVERTS_Manager::AdResult::finished);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 200) << "a second answer pays nothing";
    EXPECT_EQ(SaveDataManager::STATS_num_ads_watched, watched + 1);

    show_rewarded_ad(Reward::bits);
    frames(30);
    POP_UP_generic::close_pop_up(); // the back key
    // Waiting out the full length after the early close shows that no payment arrives late.
    watch_to_the_end();
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits + 200);
    EXPECT_EQ(SaveDataManager::STATS_num_ads_watched, watched + 1);
}

// An interstitial is reported only when one is shown; a skip-level reward names the level that it skipped.
TEST_F(Adverts, ReportsOnlyWhatWasShownAndPaid) {
    // The captured text accumulates, so the check that the event is absent has to come before the
    // advert that logs it.
    const LogCapture log(spdlog::level::debug);
    SaveDataManager::STEAM_VERSION = true;
    show_normal_ad();
    SaveDataManager::STEAM_VERSION = false;
    EXPECT_EQ(log.text().find("analytics event 48"), std::string::npos) << "the desktop edition has no advert ready";
    show_normal_ad();
    EXPECT_NE(log.text().find("analytics event 48"), std::string::npos);
    watch_to_the_end();

    // Both indices count from zero and the report counts from one, with the level in two digits:
    // world 1 and level 6 read "2 - 07".
    SaveDataManager::currentWorldIndex = 1;
    SaveDataManager::currentLvlIndex = 6;
    show_rewarded_ad(Reward::skip_level);
    watch_to_the_end();
    EXPECT_NE(log.text().find(R"(analytics event 52 {"level_number": "2 - 07"})"), std::string::npos) << log.text();
    // The 10 seconds of slack cover the time that passes between the payment and this reading.
    EXPECT_GT(SaveDataManager::skip_ad_seconds_left(), RemoteVariables::SECS_BETWEEN_SKIP_ADS_REFRESH - 10)
        << "the wait for the next skip-level ad starts";
}

TEST_F(Adverts, ALateRewardGoesToTheLevelItWasAskedForOrNowhere) {
    SaveDataManager::currentWorldIndex = 0;
    SaveDataManager::currentLvlIndex = 2;
    show_rewarded_ad(Reward::taps_solution);
    SaveDataManager::currentLvlIndex = 3; // the player went on meanwhile
    watch_to_the_end();
    EXPECT_FALSE(SaveDataManager::GetEntryFromWorldAndLevel(0, 3).tapsSolution);
    EXPECT_FALSE(SaveDataManager::GetEntryFromWorldAndLevel(0, 2).tapsSolution);

    // With the level unchanged until the end, the same kind of reward does arrive.
    show_rewarded_ad(Reward::time_solution);
    watch_to_the_end();
    EXPECT_TRUE(SaveDataManager::GetEntryFromWorldAndLevel(0, 3).timeSolution);
}

TEST_F(Adverts, TheDesktopEditionHasNoPlacementReady) {
    SaveDataManager::STEAM_VERSION = true;
    const int bits = SaveDataManager::GetCurrencyCollected();
    show_rewarded_ad(Reward::bits);
    watch_to_the_end();
    EXPECT_NE(POP_UP_generic::current_popup, POPUP_TYPE::ADVERT);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits);
}

} // namespace
} // namespace zuv
