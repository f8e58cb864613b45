#include "community/lists/level_lists.h"
#include "community/play/competition_files.h"
#include "competitions/speedrun/speedrun.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "online/actions/community_fixture.h"
#include "online/dispatcher/busy_indicator.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/screens/transitions.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using Explore_Manager::LevelFamily;

/// The speedrun page's start on a real service, with the run's list holding the service's own levels.
class SpeedrunStart : public CommunityActions {
protected:
    SpeedrunStart() {
        world().define_scene(scene_names::game, [this](Node&) { opened_with.push_back(opened_text()); });
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
        Create_Main_Menu::play_button_active = true;
        Transition_Manager::MENU_LEVEL_GLOBAL_2 = true;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = false;
    }
    ~SpeedrunStart() override {
        Explore_Manager::levels(LevelFamily::SPEEDRUN).reset();
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
        FOCUS_main::FOCUS_sequential_active = false;
        FOCUS_speedrun::SPEEDRUN_ACTIVE = false;
        Create_Main_Menu::play_button_active = true;
        Transition_Manager::MENU_LEVEL_GLOBAL_2 = false;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = false;
    }

    /// Lists `count` of the service's levels as the run's, each named for its place.
    void list_run(int count) {
        std::vector<LevelRecord> run;
        for (int place = 0; place < count; ++place) {
            choose_level(place);
            run.push_back({.levelName = SaveDataManager::CURRENT_ONLINE_LEVEL_NAME,
                           .creatorName = "Zuv",
                           .uploadId = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID,
                           .ratings = 10 + place,
                           .creator_quality = 3,
                           .upload_date = "01-02-2026"});
        }
        Explore_Manager::levels(LevelFamily::SPEEDRUN) = run;
        SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID.clear();
        SaveDataManager::CURRENT_ONLINE_LEVEL_NAME.clear();
    }

    /// The level text that a level scene opened with, and the current community level's id then.
    static std::string opened_text() {
        return SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID + " " + SaveDataManager::CURRENT_ONLINE_LEVEL_KEY;
    }

    std::vector<std::string> opened_with;
};

// A competition whose speedrun lists fewer than six levels says so, and nothing of a run begins.
TEST_F(SpeedrunStart, TooFewLevelsAreRefusedWithAMessage) {
    for (const int listed : {-1, 0, 5}) {
        SCOPED_TRACE(listed);
        if (listed < 0) {
            Explore_Manager::levels(LevelFamily::SPEEDRUN).reset();
        } else {
            list_run(listed);
        }
        FOCUS_speedrun::start_speedrun();
        frames(5);
        EXPECT_FALSE(FOCUS_speedrun::SPEEDRUN_ACTIVE);
        EXPECT_FALSE(FOCUS_main::FOCUS_sequential_active);
        EXPECT_FALSE(network_busy_popup::loading_olympus_levels);
        EXPECT_TRUE(Create_Main_Menu::play_button_active) << "the start button still takes presses";
        EXPECT_TRUE(shows(Text_Data::FOCUS_run_levels_missing)) << testing::PrintToString(texts_on_screen());
        EXPECT_TRUE(opened_with.empty());
        clear_pop_ups();
    }
}

// The first start fetches the six files in turn and opens the first level only once the last has come, as the
// current community level and as the level that the back key pauses. A second start plays the held files at once,
// with the run's clock started afresh.
TEST_F(SpeedrunStart, TheRunOpensItsFirstLevelOnceAllSixFilesAreHeld) {
    list_run(FOCUS_speedrun::level_count);
    FOCUS_speedrun::start_speedrun();
    EXPECT_TRUE(FOCUS_speedrun::SPEEDRUN_ACTIVE);
    EXPECT_TRUE(FOCUS_main::FOCUS_sequential_active);
    EXPECT_FALSE(Create_Main_Menu::play_button_active);
    EXPECT_TRUE(network_busy_popup::loading_olympus_levels);
    frames(30);
    const auto& texts = SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN;
    for (int place = 0; place < FOCUS_speedrun::level_count; ++place) {
        EXPECT_NE(texts.at(static_cast<std::size_t>(place)).find(','), std::string::npos) << place;
    }
    const LevelRecord& first = Explore_Manager::levels(LevelFamily::SPEEDRUN)->front();
    ASSERT_EQ(opened_with.size(), 1U) << "one level opens, after the sixth file";
    EXPECT_EQ(opened_with[0], first.uploadId + " " + texts[0]);
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME, first.levelName);
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_RATING, first.ratings);
    EXPECT_EQ(SaveDataManager::ONLINE_LEVEL_UPLOAD_DATE, "01-02-2026");
    EXPECT_FLOAT_EQ(SaveDataManager::CURRENT_ONLINE_CREATOR_QUALITY, 3);
    EXPECT_FALSE(network_busy_popup::loading_olympus_levels);
    EXPECT_TRUE(Transition_Manager::MENU_LEVEL_GLOBAL_3);
    EXPECT_FALSE(Transition_Manager::MENU_LEVEL_GLOBAL_2);
    EXPECT_TRUE(FOCUS_speedrun::SPEEDRUN_ACTIVE) << "the level opens as the run's";

    FOCUS_main::current_level_number = 4;
    FOCUS_speedrun::level_times = {10, 11, 12, 13, 14, 0};
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY.clear();
    FOCUS_speedrun::start_speedrun();
    frames(2);
    EXPECT_EQ(FOCUS_main::current_level_number, 0);
    EXPECT_EQ(FOCUS_speedrun::level_times, SaveDataManager::SpeedrunTimes{});
    ASSERT_EQ(opened_with.size(), 2U);
    EXPECT_EQ(opened_with[1], first.uploadId + " " + texts[0]);
}

// A file that cannot be fetched, or a list cut short while the files come, ends the run before it opens: the start
// button and the back key act again, and the next level the menus open is a plain one.
TEST_F(SpeedrunStart, AStoppedChainEndsTheRunAndGivesTheMenuBack) {
    for (const bool cut_short : {false, true}) {
        SCOPED_TRACE(cut_short ? "list cut short" : "file deleted");
        list_run(FOCUS_speedrun::level_count);
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
        if (!cut_short) {
            (*Explore_Manager::levels(LevelFamily::SPEEDRUN))[2].uploadId = "0000000000deleted";
        }
        FOCUS_speedrun::start_speedrun();
        if (cut_short) {
            Explore_Manager::levels(LevelFamily::SPEEDRUN)->resize(3);
        }
        frames(30);
        EXPECT_TRUE(opened_with.empty());
        EXPECT_FALSE(FOCUS_speedrun::SPEEDRUN_ACTIVE);
        EXPECT_FALSE(FOCUS_main::FOCUS_sequential_active);
        EXPECT_TRUE(Create_Main_Menu::play_button_active);
        EXPECT_FALSE(network_busy_popup::loading_olympus_levels);
        clear_pop_ups();
    }
}

// A new competition takes the bests, the run's times and the held files, so the next complete run is a first.
TEST_F(SpeedrunStart, ANewCompetitionWipesTheBestsAndTheHeldFiles) {
    SaveDataManager::save_best_speedrun_level_times({10, 10, 10, 10, 10, 10});
    SaveDataManager::save_best_speedrun_total_time(60);
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN[5] = "1,2,3";
    FOCUS_speedrun::level_times = {10, 0, 0, 0, 0, 0};
    FOCUS_speedrun::wipe_best_times();
    EXPECT_EQ(SaveDataManager::SPEEDRUN_BEST_LEVEL_TIMES, SaveDataManager::SpeedrunTimes{});
    EXPECT_TRUE(FOCUS_speedrun::check_total_best_is_zero());
    EXPECT_EQ(FOCUS_speedrun::level_times, SaveDataManager::SpeedrunTimes{});
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN[5], "");
    EXPECT_EQ(FOCUS_speedrun::D_get_cumulative_best(), FOCUS_speedrun::no_time);
}

} // namespace
} // namespace zuv
