#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "competitions/endurance/endurance_run.h"
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "online/actions/community_fixture.h"
#include "online/dispatcher/busy_indicator.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "ui/popups/stack.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zuv {
namespace {

using Explore_Manager::LevelFamily;

/// The endurance run started from the competition's lists, on a real service.
class EnduranceRun : public CommunityActions {
protected:
    EnduranceRun() {
        register_as("Player");
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE = {};
        FOCUS_main::current_level_number = 4;
    }
    ~EnduranceRun() override {
        Explore_Manager::level_lists = {};
        FOCUS_main::FOCUS_sequential_active = FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE = false;
        Create_Main_Menu::play_button_active = true;
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
        clear_pop_ups();
    }

    /// The run's nine levels, named by their place, from the house creator's first three.
    void list_levels(int count) {
        std::vector<LevelRecord> run(static_cast<std::size_t>(count));
        for (int place = 0; place < count; ++place) {
            choose_level(place % 3);
            run[static_cast<std::size_t>(place)] = {.levelName = fmt::format("level {}", place + 1),
                                                    .creatorName = "Zuv",
                                                    .uploadId = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID};
        }
        Explore_Manager::levels(LevelFamily::FIRST_TO_FINISH) = run;
    }

    static bool started_at_the_first_level() {
        return FOCUS_main::FOCUS_sequential_active && FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE &&
               FOCUS_main::current_level_number == 0 && GameManager::GAME_MODE == GAMEMODE::ONLINE &&
               SaveDataManager::CURRENT_ONLINE_LEVEL_NAME == "level 1" &&
               SaveDataManager::CURRENT_ONLINE_LEVEL_KEY == SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE[0];
    }
};

// The first start fetches the nine files in turn and then plays the first; a start after a death finds them kept and
// needs no service at all.
TEST_F(EnduranceRun, TheFirstStartFetchesTheNineFilesThatLaterStartsPlay) {
    list_levels(FOCUS_first_to_finish::level_count);
    FOCUS_first_to_finish::start_first_to_finish();
    EXPECT_TRUE(network_busy_popup::loading_olympus_levels);
    EXPECT_FALSE(Create_Main_Menu::play_button_active);
    frames(40);
    for (int slot = 0; slot < FOCUS_first_to_finish::level_count; ++slot) {
        EXPECT_NE(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE.at(static_cast<std::size_t>(slot)).find(','),
                  std::string::npos)
            << slot;
    }
    EXPECT_TRUE(started_at_the_first_level());
    EXPECT_FALSE(network_busy_popup::loading_olympus_levels);

    server.stop();
    FOCUS_main::current_level_number = 5;
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY.clear();
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = "level 6";
    FOCUS_first_to_finish::start_first_to_finish();
    frames(3);
    EXPECT_TRUE(started_at_the_first_level());
    EXPECT_FALSE(network_busy_popup::loading_olympus_levels);
}

// A service that has chosen fewer levels than the run needs cannot run it: the player is told, and nothing starts.
TEST_F(EnduranceRun, ACompetitionShortOfLevelsIsRefused) {
    for (const int count : {-1, 0, FOCUS_first_to_finish::level_count - 1}) {
        Explore_Manager::level_lists = {};
        if (count >= 0) {
            list_levels(count);
        }
        FOCUS_first_to_finish::start_first_to_finish();
        frames(30);
        EXPECT_TRUE(shows(Text_Data::FOCUS_run_levels_missing)) << count;
        EXPECT_FALSE(FOCUS_main::FOCUS_sequential_active || FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) << count;
        EXPECT_FALSE(network_busy_popup::loading_olympus_levels) << count;
        EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_ENDURANCE[0], "") << count;
        clear_pop_ups();
    }
}

// Leaving a run with a new furthest level fetches the endurance page's data once, and only on that page.
TEST_F(EnduranceRun, ANewFurthestLevelRefreshesTheEndurancePageOnce) {
    FOCUS_first_to_finish::FURTHEST_LEVEL_ACHIEVED = true;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::FOCUS_SPEEDRUN;
    EXPECT_FALSE(FOCUS_first_to_finish::refresh_page_on_leaving());
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::FOCUS_FIRST_TO_FINISH;
    EXPECT_TRUE(FOCUS_first_to_finish::refresh_page_on_leaving());
    answers();
    EXPECT_TRUE(Explore_Manager::FIRST_TO_FINISH_);
    EXPECT_TRUE(Explore_Manager::levels(LevelFamily::FIRST_TO_FINISH));
    EXPECT_FALSE(FOCUS_first_to_finish::refresh_page_on_leaving());
}

} // namespace
} // namespace zuv
