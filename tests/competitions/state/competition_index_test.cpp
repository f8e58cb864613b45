/*
 * Two tests on global competition state: one checks when the held progress is wiped, the other
 * when a practice list pays its reward. The fixture resets the globals both depend on, and the
 * first test fills in a full set of progress before asking for a competition check. The second
 * drives the page counters row by row and collects whatever is due. The taken flags carry over
 * between its rows, so the rows must run in order.
 */
#include "competitions/state/competition_index.h"
#include "competitions/state/practice_counters.h"
#include "core/status/play_modes.h"
#include "state/remote/remote_variables.h"
#include "state/saved_game.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/played_levels.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;
using MENUS::CURRENT_SUB;

class CompetitionState : public testing::Test {
protected:
    // These globals outlive a test, so they are reset before each one; a leftover count or level
    // number would change the results.
    CompetitionState() {
        RemoteVariables::set_default_values();
        practice_rewards::reset_counts();
        FOCUS_main::current_level_number = 0;
    }

    /// A player well into competition 5, who has taken the practice reward and announced its winners.
    static void hold_progress() {
        // Equal indices mean the held competition is the current one, so a check straight after
        // this must keep everything below.
        OLYMPUS_CURRENT_INDEX = OLYMPUS_CURRENT_INDEX_ONLINE = 5;
        SPEEDRUN_BEST_LEVEL_TIMES = {1, 2, 3, 4, 5, 6};
        SPEEDRUN_BEST_TOTAL_TIME = 21;
        FOCUS_speedrun::level_times = {1, 2, 0, 0, 0, 0};
        ENDURANCE_FURTHEST_LEVEL = 4;
        CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN.fill("speedrun level");
        CURRENT_ONLINE_LEVEL_KEY_ENDURANCE.fill("endurance level");
        // The flags are set to the opposite of what a wipe leaves, so that each one shows whether
        // it was reset.
        OLYMPUS_ACTIVE = OLYMPUS_SHOW_WINNERS_POP_UP = false;
        COLLECTED_SPEEDRUN_PRACTICE = COLLECTED_ENDURANCE_PRACTICE = COLLECTED_COLLECTION = true;
        save_levels(PlayedList::competition, "practice-1", true, true, 4, 12, 0, 0);
    }

    static void count(CURRENT_SUB page, int levels) {
        for (int level = 0; level < levels; ++level) {
            practice_rewards::count_finished_level(page);
        }
    }

    // Declared before the game, so the folder exists when the game receives its path and is
    // removed only after the game is gone.
    const TemporaryFolder folder;
    SavedGame game{folder.path()};
};

// Only a competition other than the held one wipes the progress, a lower number as well as a higher; afterwards the
// first level completed is a new furthest level again.
TEST_F(CompetitionState, OnlyAnotherCompetitionWipesTheHeldProgress) {
    hold_progress();
    FOCUS_main::check_competition_index();
    EXPECT_FLOAT_EQ(SPEEDRUN_BEST_TOTAL_TIME, 21);
    EXPECT_EQ(ENDURANCE_FURTHEST_LEVEL, 4);
    EXPECT_EQ(olympus_levels_played.size(), 1U);
    EXPECT_TRUE(COLLECTED_COLLECTION);

    // Going from 5 down to 4 shows that any difference wipes, not only a higher number.
    OLYMPUS_CURRENT_INDEX_ONLINE = 4;
    FOCUS_main::check_competition_index();
    EXPECT_EQ(OLYMPUS_CURRENT_INDEX, 4);
    EXPECT_EQ(SPEEDRUN_BEST_LEVEL_TIMES, SpeedrunTimes{});
    EXPECT_EQ(SPEEDRUN_BEST_TOTAL_TIME, 0);
    EXPECT_EQ(FOCUS_speedrun::level_times, SpeedrunTimes{});
    EXPECT_EQ(ENDURANCE_FURTHEST_LEVEL, 0);
    for (const std::string& text : CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN) {
        EXPECT_EQ(text, "");
    }
    for (const std::string& text : CURRENT_ONLINE_LEVEL_KEY_ENDURANCE) {
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(OLYMPUS_ACTIVE);
    EXPECT_TRUE(OLYMPUS_SHOW_WINNERS_POP_UP);
    EXPECT_FALSE(COLLECTED_SPEEDRUN_PRACTICE || COLLECTED_ENDURANCE_PRACTICE || COLLECTED_COLLECTION);
    EXPECT_TRUE(olympus_levels_played.empty());
    EXPECT_TRUE(olympus_levels_played_details.empty());

    // The wipe left the furthest level at 0 and the fixture left the current level number at 0, so
    // this completion gives 1.
    FOCUS_first_to_finish::check_if_furthest_level_and_upload();
    EXPECT_EQ(FOCUS_first_to_finish::get_furthest_level(), 1);
}

// Each list pays once a competition, and only at its exact count: the endurance practice at six of its nine levels.
// A list whose reward is taken lets the next one be paid.
TEST_F(CompetitionState, EachListsRewardIsPaidOnceAtItsExactCount) {
    const struct {
        int speedrun;
        int endurance;
        int collection;
        std::optional<int> paid;
        const char* what;
    } cases[] = {
        {5, 7, 8, std::nullopt, "no list at its count"}, {6, 6, 9, 2, "the speedrun practice first"},
        {6, 6, 9, 3, "then the endurance practice"},     {6, 6, 9, 4, "then the collection"},
        {6, 6, 9, std::nullopt, "each only once"},
    };
    // Cleared once, outside the loop: each row starts from the rewards the rows before it took.
    COLLECTED_SPEEDRUN_PRACTICE = COLLECTED_ENDURANCE_PRACTICE = COLLECTED_COLLECTION = false;
    DELTAS = 0;
    int deltas = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Only the counts start over here. Without this the second row would reach 11 speedrun
        // levels instead of 6, and nothing would match.
        practice_rewards::reset_counts();
        count(CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE, row.speedrun);
        count(CURRENT_SUB::FOCUS_FIRST_TO_FINISH_PRACTICE, row.endurance);
        count(CURRENT_SUB::FOCUS_COLLECTIONS, row.collection);
        // The run itself is no practice page. If it counted, the first row would show 8 rather
        // than 5.
        count(CURRENT_SUB::FOCUS_SPEEDRUN, 3);
        EXPECT_EQ(FOCUS_speedrun::get_number_speedrun_practice_complete(), row.speedrun)
            << "the run's page counts none";
        EXPECT_EQ(practice_rewards::collect_due_reward(), row.paid);
        // The expected balance over the rows is 0, 2, 5, 9 and 9, so a second payment of the same
        // list would show.
        deltas += row.paid.value_or(0);
        EXPECT_EQ(DELTAS, deltas);
    }
    EXPECT_TRUE(COLLECTED_SPEEDRUN_PRACTICE && COLLECTED_ENDURANCE_PRACTICE && COLLECTED_COLLECTION);
}

} // namespace
} // namespace zuv
