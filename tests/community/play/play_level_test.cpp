#include "community/lists/level_lists.h"
#include "community/lists/pending_like.h"
#include "community/play/competition_files.h"
#include "community/play/pending_like_sending.h"
#include "community/play/play_level.h"
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "menu/level_start.h"
#include "online/actions/community_fixture.h"
#include "online/dispatcher/network_prompt.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/played_levels.h"
#include "ui/popups/stack.h"
#include "ui/screens/transitions.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

/// A community level chosen from the explore pages, on a real service.
class CommunityPlay : public CommunityActions {
protected:
    CommunityPlay() {
        register_as("Player");
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::explore;
        Create_Main_Menu::play_button_active = true;
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        Explore_Manager::reset_temp_likes();
        SaveDataManager::online_levels_played.clear();
        SaveDataManager::online_levels_played_details.clear();
        choose_level();
    }
    ~CommunityPlay() override {
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        Create_Main_Menu::play_button_active = true;
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = false;
        Explore_Manager::reset_temp_likes();
        SaveDataManager::online_levels_played.clear();
        SaveDataManager::online_levels_played_details.clear();
    }

    static void mark_played() {
        const std::string& id = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID;
        SaveDataManager::online_levels_played.push_back(id);
        SaveDataManager::online_levels_played_details.push_back({.id = id});
    }

    /// The way out of the level, as the pause and the results take it.
    static void leave_level() {
        GameManager::GAME_MODE = GAMEMODE::ONLINE;
        Transition_Manager::MENU_LEVEL_GLOBAL_3 = true;
        ASSERT_TRUE(level_start::choose_menu_after_level());
    }

    long long likes() { return stored("SELECT likes FROM levels WHERE id = {level}"); }
};

// The level's text comes through the door, and only then does the menu fly into the level, in online mode.
TEST_F(CommunityPlay, AFetchedLevelOpensInOnlineMode) {
    Explore_Manager::play_online_level(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    EXPECT_EQ(GameManager::GAME_MODE, GAMEMODE::OFFLINE) << "nothing opens before the file has come";
    EXPECT_FALSE(NetworkPrompt::level_download_completed);
    frames(5);
    EXPECT_EQ(GameManager::GAME_MODE, GAMEMODE::ONLINE);
    EXPECT_TRUE(NetworkPrompt::level_download_completed);
    EXPECT_FALSE(Create_Main_Menu::play_button_active) << "the menu takes no presses on its way into the level";
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 3);
    EXPECT_NE(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY.find(','), std::string::npos)
        << SaveDataManager::CURRENT_ONLINE_LEVEL_KEY;
}

// A level deleted since the list came says so, and the menu stays where it was, taking presses.
TEST_F(CommunityPlay, ADeletedLevelSaysSoAndTheMenuStays) {
    Explore_Manager::play_online_level("0000000000deleted");
    frames(5);
    EXPECT_EQ(GameManager::GAME_MODE, GAMEMODE::OFFLINE);
    EXPECT_TRUE(Create_Main_Menu::play_button_active);
    EXPECT_FALSE(NetworkPrompt::level_download_completed);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
    EXPECT_TRUE(shows(Text_Data::EXPLORE_level_deleted)) << testing::PrintToString(texts_on_screen());
}

// The like goes once, as the level is left; the played record keeps it. A level not played sends nothing.
TEST_F(CommunityPlay, APendingLikeIsSentOnceOnLeaving) {
    Explore_Manager::temp_likes_for_menu = 1;
    leave_level();
    answers();
    EXPECT_EQ(likes(), 0) << "a level not played cannot be liked";
    EXPECT_EQ(Explore_Manager::temp_level_ID_for_likes, "");

    mark_played();
    leave_level();
    answers();
    EXPECT_EQ(likes(), 1);
    EXPECT_EQ(SaveDataManager::online_levels_played_details.at(0).rating, 1);
    EXPECT_EQ(Explore_Manager::temp_level_ID_for_likes, SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    EXPECT_EQ(Explore_Manager::temp_likes_for_menu, 1) << "the lists go on showing the player's like";
    leave_level();
    answers();
    EXPECT_EQ(likes(), 1) << "the service counts one like of a player";

    Explore_Manager::temp_likes_for_menu = -1;
    leave_level();
    answers();
    EXPECT_EQ(likes(), 0);
    EXPECT_EQ(SaveDataManager::online_levels_played_details.at(0).rating, 0);
}

// The leaderboard's like control moves the pending like by the results screen's rule, for played levels only.
TEST_F(CommunityPlay, TheLeaderboardsLikeMovesThePendingLikeOneStep) {
    struct Case {
        int before;
        int direction;
        int after;
    };
    constexpr Case cases[] = {{0, 1, 1}, {1, 1, 0}, {0, 0, -1}, {-1, 0, -1}, {-1, 1, 0}, {1, 0, 0}};
    Explore_Manager::update_like_state_from_leaderboard(1);
    EXPECT_EQ(Explore_Manager::temp_likes_for_menu, 0) << "a level not played";
    mark_played();
    for (const Case& step : cases) {
        Explore_Manager::temp_likes_for_menu = step.before;
        Explore_Manager::update_like_state_from_leaderboard(step.direction);
        EXPECT_EQ(Explore_Manager::temp_likes_for_menu, step.after) << step.before << " " << step.direction;
    }
}

// The run's files come one at a time into their slots; a file that fails stops the chain with the texts before it
// kept and gives the menu back its presses.
TEST_F(CommunityPlay, ARunsFilesComeInTurnAndAFailureStopsThem) {
    std::vector<LevelRecord> run(FOCUS_speedrun::level_count, LevelRecord{});
    for (std::size_t place = 0; place < run.size(); ++place) {
        choose_level(static_cast<int>(place % 3));
        run[place].uploadId = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID;
    }
    run[3].uploadId = "0000000000deleted";
    Explore_Manager::levels(Explore_Manager::LevelFamily::SPEEDRUN) = run;
    SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN = {};
    FOCUS_speedrun::SPEEDRUN_ACTIVE = true;
    FOCUS_speedrun::SPEEDRUN_level_num_download = 0;
    Create_Main_Menu::play_button_active = false;
    Explore_Manager::download_all_speedrun_levels();
    frames(20);
    const auto& texts = SaveDataManager::CURRENT_ONLINE_LEVEL_KEY_SPEEDRUN;
    for (const std::size_t kept : {0, 1, 2}) {
        EXPECT_NE(texts.at(kept).find(','), std::string::npos) << kept;
    }
    EXPECT_EQ(texts.at(3), "");
    EXPECT_EQ(FOCUS_speedrun::SPEEDRUN_level_num_download, 3);
    EXPECT_TRUE(Create_Main_Menu::play_button_active);
    EXPECT_FALSE(FOCUS_speedrun::SPEEDRUN_ACTIVE) << "a run whose level did not come is no longer under way";
    Explore_Manager::levels(Explore_Manager::LevelFamily::SPEEDRUN).reset();
    clear_pop_ups();
}

} // namespace
} // namespace zuv
