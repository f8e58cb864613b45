/*
 * Runs the community downloads against a test service backed by a SQLite database and checks what
 * lands in the lists, the store and the pop-ups. A typical test sets the globals that a request
 * reads, starts the download, and lets answers() or frames() run before it looks at the result, as
 * nothing has arrived when the call returns. Expected counts are often read from the database, so
 * they hold whatever levels it was filled with. The last test scripts the service's answer
 * instead, to choose the record's exact contents.
 */
#include "community/downloads/explore_manager.h"
#include "community/lists/level_lists.h"
#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "core/level/global_settings.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "menu/menu_titles.h"
#include "online/actions/community_fixture.h"
#include "online/actions/following.h"
#include "online/actions/level_actions.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/popups/stack.h"

namespace zuv {
namespace {

using Explore_Manager::LevelFamily;
using nlohmann::json;

// The lists are optionals in global state: no value means never loaded, and an empty vector means
// loaded without records. The tests below rely on that difference.
class Downloads : public CommunityActions {
protected:
    // Lists filled by an earlier test would still be here, so those that the tests expect to see
    // absent or freshly filled are cleared. The buttons' flag goes to 0, which the explore load
    // turns into 1 only when it succeeds.
    Downloads() {
        Explore_Manager::level_lists = {};
        Explore_Manager::FOLLOWING_CREATOR_.reset();
        Explore_Manager::CHECKED_CREATOR_.reset();
        Explore_Manager::MY_.reset();
        Explore_Manager::load_explore_buttons = 0;
    }

    // Writes straight into the service's database, so it has to run before the download that asks
    // for the holder. The UPDATE changes an existing row and adds none. The name is bound as a
    // parameter, so a quote in it cannot break the statement.
    void set_title_holder(const std::string& name) {
        soci::session sql("sqlite3", "db=" + database);
        sql << "UPDATE settings SET value = :v WHERE key = 'GOD_OF_OLYMPUS'", soci::use(name);
    }
};

TEST_F(Downloads, TheExploreLoadFillsEveryListAndReleasesThePages) {
    register_as("Minsu");
    // Leaves a follow pending, with a type and a name, so that the load has something to drop. The
    // last two checks of this test depend on it.
    POP_UP_generic::add_follower_type = 1;
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "Zuv";
    Explore_Manager::download_explore_level_info();
    answers();

    // The assertion ends the test here if the list is absent, since the next line dereferences the
    // optional.
    ASSERT_TRUE(Explore_Manager::levels(LevelFamily::NEW));
    EXPECT_FALSE(Explore_Manager::levels(LevelFamily::NEW)->empty());
    for (const LevelFamily family : {LevelFamily::TREND, LevelFamily::TOP, LevelFamily::PROMOTED,
                                     LevelFamily::TOP_extreme, LevelFamily::NEW_PRO}) {
        // These families need only have arrived. The check is on the optional, so an empty list
        // passes too.
        EXPECT_TRUE(Explore_Manager::levels(family)) << Explore_Manager::place_of(family).suffix;
    }
    EXPECT_FALSE(Explore_Manager::levels(LevelFamily::SEARCHED)) << "a search is no part of the explore load";
    ASSERT_TRUE(Explore_Manager::MY_);
    // The one record is that of the player registered above.
    EXPECT_EQ(Explore_Manager::MY_->size(), 1U);
    EXPECT_TRUE(Explore_Manager::TOP_CREATOR_);
    EXPECT_TRUE(Explore_Manager::FOLLOWING_CREATOR_);
    EXPECT_EQ(Explore_Manager::load_explore_buttons, 1);
    EXPECT_EQ(change_title_text::number_online_lvls, stored("SELECT COUNT(*) FROM levels"));
    // A follow left pending from the follow pop-up is not sent again by a later load.
    EXPECT_EQ(POP_UP_generic::add_follower_type, -1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM follows WHERE follower_id = {me}"), 0);
}

TEST_F(Downloads, AFailedExploreLoadKeepsTheListsAndThePagesShut) {
    // A present but empty list is put in place so that "kept" can be told from "reset": a reset
    // would leave no value, and a stored answer would most likely bring records. TREND stays
    // without a value to show that the failed load stores nothing there either.
    Explore_Manager::levels(LevelFamily::NEW).emplace();
    // The server stops before the request starts, so no part of the load can be answered.
    server.stop();
    Explore_Manager::download_explore_level_info();
    frames(3);
    ASSERT_TRUE(Explore_Manager::levels(LevelFamily::NEW));
    EXPECT_TRUE(Explore_Manager::levels(LevelFamily::NEW)->empty());
    EXPECT_FALSE(Explore_Manager::levels(LevelFamily::TREND));
    EXPECT_EQ(Explore_Manager::load_explore_buttons, 0);
}

// The check's result stays apart: an unknown name frees no follow slot and sends no follow; a known one is followed
// in the chosen slot, told to the service once, and the followed list then holds it.
TEST_F(Downloads, CheckingACreatorLeavesTheFollowedListAlone) {
    register_as("Minsu");
    // Both slot arrays are emptied before "Somebody" takes slot 0, which leaves slot 1 free for
    // the creator followed further down.
    SaveDataManager::following_creator_name_int = {};
    SaveDataManager::following_creator_slot_active_int = {};
    GameServiceManager::add_creator_to_follow(0, "Somebody");
    GameServiceManager::copy_following_data();
    // The followed list is filled by hand with one record, so any write to it by the check would
    // change its size or its name.
    Explore_Manager::FOLLOWING_CREATOR_ = std::vector<CreatorRecord>{CreatorRecord{.player_name = "Somebody"}};
    clear_pop_ups();

    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "nobody at all";
    POP_UP_generic::add_follower_type = 1;
    Explore_Manager::check_creator_exists();
    answers();
    ASSERT_TRUE(Explore_Manager::FOLLOWING_CREATOR_);
    ASSERT_EQ(Explore_Manager::FOLLOWING_CREATOR_->size(), 1U);
    EXPECT_EQ(Explore_Manager::FOLLOWING_CREATOR_->front().player_name, "Somebody");
    EXPECT_EQ(GameServiceManager::get_following_name(0), "Somebody");
    EXPECT_EQ(POP_UP_generic::popup_at(0), POP_UP_generic::POPUP_TYPE::EDITOR_add_level_name)
        << "asks for a different name";
    // The count covers all players and is still 0: "Somebody" was placed in a slot on the client
    // and never reached the service.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM follows"), 0);

    clear_pop_ups();
    // The lower-case spelling is deliberate. The slot must end up with "Zuv", which can only come
    // from the service's answer and not from the text typed here.
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "zuv";
    // -1 is no valid slot index, yet the follow must land in slot 1 and leave "Somebody" in slot
    // 0.
    Explore_Manager::following_save_creator_index = -1;
    POP_UP_generic::add_follower_type = 1;
    Explore_Manager::check_creator_exists();
    // Several frames are needed because the follow can be sent only after the check has been
    // answered.
    frames(4);
    EXPECT_EQ(GameServiceManager::get_following_name(0), "Somebody");
    EXPECT_EQ(GameServiceManager::get_following_name(1), "Zuv") << "the name as the service spells it";
    EXPECT_EQ(stored("SELECT COUNT(*) FROM follows WHERE follower_id = {me}"), 1);
    ASSERT_TRUE(Explore_Manager::FOLLOWING_CREATOR_);
    EXPECT_TRUE(std::ranges::any_of(*Explore_Manager::FOLLOWING_CREATOR_,
                                    [](const CreatorRecord& creator) { return creator.player_name == "Zuv"; }));
}

// The title holder's colour is judged by the holder that the service names, not by the default before it answers.
TEST_F(Downloads, TheStartKeepsTheTitleHoldersColourForTheHolder) {
    register_as("Minsu");
    set_title_holder("Minsu");
    // The player starts with the colour reserved for the title holder, so keeping or losing it
    // shows how the start judged the player.
    SaveDataManager::MY_LEVELS_COLOUR_INDEX = GlobalSettings::goo_colour_index;
    Explore_Manager::create_once();
    frames(5);
    // Proves that the holder's name has arrived. Without this, an unchanged colour could also mean
    // that the service had not answered yet.
    EXPECT_EQ(RemoteVariables::GOD_OF_OLYMPUS, "Minsu");
    EXPECT_EQ(SaveDataManager::MY_LEVELS_COLOUR_INDEX, GlobalSettings::goo_colour_index);
    EXPECT_EQ(change_title_text::number_online_lvls, stored("SELECT COUNT(*) FROM levels"));
}

TEST_F(Downloads, TheStartTakesTheTitleHoldersColourFromAnyoneElse) {
    register_as("Minsu");
    // The same start as above, except that the holder is now someone other than the player, so the
    // reserved colour falls back to index 0.
    set_title_holder("Jiwoo");
    SaveDataManager::MY_LEVELS_COLOUR_INDEX = GlobalSettings::goo_colour_index;
    Explore_Manager::create_once();
    frames(5);
    EXPECT_EQ(SaveDataManager::MY_LEVELS_COLOUR_INDEX, 0);
}

// A new competition resets the saved index to the service's and wipes the progress held; the lists of its levels
// arrive.
TEST_F(Downloads, TheCompetitionLoadTakesTheServicesIndex) {
    // The saved index 0 differs from the online index 1, which is what marks the competition as
    // new. The furthest level starts at 4, so that the 0 expected below can only come from the
    // wipe.
    SaveDataManager::OLYMPUS_CURRENT_INDEX = 0;
    SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE = 1;
    SaveDataManager::ENDURANCE_FURTHEST_LEVEL = 4;
    Explore_Manager::download_focus_data(2);
    answers();
    EXPECT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX, 1);
    EXPECT_EQ(SaveDataManager::ENDURANCE_FURTHEST_LEVEL, 0);
    EXPECT_TRUE(Explore_Manager::SPEEDRUN_);
    EXPECT_TRUE(Explore_Manager::levels(LevelFamily::SPEEDRUN));
    EXPECT_TRUE(Explore_Manager::levels(LevelFamily::COLLECTION));
}

TEST_F(Downloads, ASearchCountsItsResultsAndSaysWhenThereAreNone) {
    Explore_Manager::current_search_type = 3;
    // A term that matches no creator gives an answered search with an empty result, which is a
    // different case from a failed request.
    Explore_Manager::current_search_TERM = "no such creator";
    // The first argument is kept as the title of the search, checked at the end of this half.
    Explore_Manager::download_SEARCH_ALL_info("nothing", 1);
    answers();
    EXPECT_EQ(Explore_Manager::number_searched_levels, 0);
    frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
    EXPECT_TRUE(shows(Text_Data::EXPLORE_no_results)) << testing::PrintToString(texts_on_screen());
    EXPECT_EQ(POP_UP_generic::EXPLORE_SEARCH_TITLE, "nothing");

    clear_pop_ups();
    soci::session sql("sqlite3", "db=" + database);
    std::string house;
    // The creator of the level with the lowest id has at least that level, so a search for this
    // public id cannot come back empty.
    sql << "SELECT public_id FROM players WHERE id = (SELECT creator_id FROM levels ORDER BY id LIMIT 1)",
        soci::into(house);
    Explore_Manager::current_search_TERM = house;
    Explore_Manager::download_SEARCH_ALL_info("Zuv", 1);
    answers();
    EXPECT_GT(Explore_Manager::number_searched_levels, 0);
    // The number is compared with the size of the list, so the two must agree however many levels
    // this creator has.
    EXPECT_EQ(Explore_Manager::number_searched_levels,
              static_cast<int>(Explore_Manager::levels(LevelFamily::SEARCHED)->size()));
    EXPECT_FALSE(shows(Text_Data::EXPLORE_no_results));
}

// A level's scores go to the store for its leaderboard; a level the service does not have says there is nothing.
TEST_F(Downloads, ALevelsScoresFillTheLeaderboardsLists) {
    register_as("Minsu");
    choose_level();
    // These bests are what the completion carries. The 7 taps come back in the players' list once
    // the scores are downloaded.
    SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TIME = 12.5F;
    SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TAPS = 7;
    GameServiceManager::on_online_level_completed();
    GameServiceManager::update_online_level_data();
    answers();
    // Without a stored completion there would be no score to download, so the test ends here if
    // the row is missing.
    ASSERT_EQ(stored("SELECT COUNT(*) FROM completions WHERE level_id = {level}"), 1);
    // Asked from the pause pop-up, where the players' lists are read.
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::PAUSE;
    // The type decides where the scores go: 1 opens the leaderboard, and 2 below opens the details
    // of my own level.
    Explore_Manager::level_leaderboard_type = 1;
    Explore_Manager::download_SEARCH_level_scores("the level");
    answers();
    EXPECT_EQ(SaveDataManager::CURRENT_PLAYERS_COMPLETED, (std::vector<std::string>{"Minsu"}));
    EXPECT_EQ(SaveDataManager::CURRENT_PLAYERS_TAPS, (std::vector<int>{7}));
    EXPECT_EQ(POP_UP_generic::popup_at(0), POP_UP_generic::POPUP_TYPE::LEVEL_LEADERBOARD);
    // From my levels, the same scores open my level's details.
    clear_pop_ups();
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS;
    Explore_Manager::level_leaderboard_type = 2;
    Explore_Manager::download_SEARCH_level_scores("my level");
    answers();
    // The page is global and no fixture code here resets it, so it is put back as soon as the
    // answer is in.
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    EXPECT_EQ(POP_UP_generic::popup_at(0), POP_UP_generic::POPUP_TYPE::MY_LEVELS);
    EXPECT_EQ(SaveDataManager::CURRENT_PLAYERS_COMPLETED, (std::vector<std::string>{"Minsu"}));
    clear_pop_ups();
    POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::PAUSE;

    Explore_Manager::level_leaderboard_type = 1;
    // With type 1 an unknown level only brings the notice, and the players stored by the earlier
    // download stay as they were.
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "no such level";
    Explore_Manager::download_SEARCH_level_scores("no level");
    frames(30);
    EXPECT_TRUE(shows(Text_Data::EXPLORE_no_results)) << testing::PrintToString(texts_on_screen());
    EXPECT_EQ(SaveDataManager::CURRENT_PLAYERS_COMPLETED, (std::vector<std::string>{"Minsu"}));

    // My level's details without a record list nobody, rather than the players of the level shown before.
    clear_pop_ups();
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS;
    Explore_Manager::level_leaderboard_type = 2;
    Explore_Manager::download_SEARCH_level_scores("no level");
    answers();
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    EXPECT_EQ(POP_UP_generic::popup_at(0), POP_UP_generic::POPUP_TYPE::MY_LEVELS);
    EXPECT_TRUE(SaveDataManager::CURRENT_PLAYERS_COMPLETED.empty());
}

// The own record's counters go to the store, the extreme completions from the harder band; a blocked account is told
// how to reach support. A record that does not read changes none of them.
TEST_F(ScriptedActions, TheOwnRecordFillsTheStoresCounters) {
    // The harder band holds 4 while the hard, medium, easy and auto bands hold 1, so an extreme
    // counter read from one of those would show 1.
    const json me = {{"creator_quality", 1},
                     {"num_levels_uploaded", 2},
                     {"creator_ranking", 3},
                     {"creator_score", 4},
                     {"player_ranking", 5},
                     {"player_score", 6},
                     {"creator_total_level_plays", 7},
                     {"creator_total_likes", 8},
                     {"levels_completed_ultimate", 9},
                     {"levels_completed_harder", 4},
                     {"levels_completed_hard", 1},
                     {"levels_completed_medium", 1},
                     {"levels_completed_easy", 1},
                     {"levels_completed_auto", 1},
                     {"followers", {{"follower_name", {"Ann", "Bob"}}}},
                     {"top_levels", 2},
                     {"speedrun_wins", 3},
                     {"endurance_wins", 5},
                     {"num_days_goo", 6},
                     {"blocked_acount", true}};
    // The inner braces make an array, so the answer holds a list with one record in it.
    service.answer_with("My_Player_Info", json{{"my_player_info", {me}}});
    Explore_Manager::get_my_player_info();
    frames(30);
    EXPECT_EQ(SaveDataManager::CURRENT_FOLLOWERS, (std::vector<std::string>{"Ann", "Bob"}));
    // The record has no field for this number; 2 is the length of the list of follower names.
    EXPECT_EQ(SaveDataManager::STATS_num_followers, 2);
    EXPECT_EQ(SaveDataManager::STATS_num_number_one_top_levels, 2);
    EXPECT_EQ(SaveDataManager::STATS_num_speedrun_wins, 3);
    EXPECT_EQ(SaveDataManager::STATS_num_endurance_wins, 5);
    EXPECT_EQ(SaveDataManager::STATS_num_days_goo, 6);
    EXPECT_EQ(SaveDataManager::STATS_num_ult_completed, 9);
    EXPECT_EQ(SaveDataManager::STATS_num_extreme_completed, 4);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION) << "the account is blocked";

    json unreadable = me;
    // One missing field makes the whole record unreadable. The wins are raised from 3 to 30 at the
    // same time, so a record stored in part would show up as 30.
    unreadable.erase("player_score");
    unreadable["speedrun_wins"] = 30;
    service.answer_with("My_Player_Info", json{{"my_player_info", {unreadable}}});
    Explore_Manager::get_my_player_info();
    answers();
    EXPECT_EQ(SaveDataManager::STATS_num_speedrun_wins, 3);
}

} // namespace
} // namespace zuv
