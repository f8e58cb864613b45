#include "community_fixture.h"
#include "online/actions/competition_events.h"
#include "online/actions/creator_info.h"
#include "online/actions/following.h"
#include "online/actions/level_actions.h"
#include "online/actions/promotion.h"
#include "online/files/level_name_check.h"
#include "popups/purchases/purchase_types.h"
#include "popups/upload/level_upload.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"
#include "ui/screens/transitions.h"

#include <functional>

namespace zuv {
namespace {

using namespace GameServiceManager;
using nlohmann::json;
using POP_UP_generic::PurchaseType;

void choose_level() {
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "L1";
    SaveDataManager::CURRENT_ONLINE_LEVEL_NAME = "Disc";
    playerName = "Mira";
}

void buy_promotion(int cost) {
    RemoteVariables::PROMOTED_LEVEL_COST_OTHER = cost;
    POP_UP_generic::confirm_purchase(static_cast<int>(PurchaseType::promote_own_level), 1, cost,
                                     static_cast<int>(Currency::bits));
}

// Every event names its attributes as the service reads them. A level result whose time solution was bought but whose
// time target was not met says so, and times go in hundredths, halves to the even one.
TEST_F(ScriptedActions, EachEventSendsItsAttributes) {
    choose_level();
    SaveDataManager::save_downloaded_bits_value(50);
    struct Case {
        std::function<void()> act;
        const char* code;
        json attributes;
    };
    const Case cases[] = {
        {[] { OnRatePressed(-1); }, "RateEvt_3", {{"direction", -1}, {"uploadID", "L1"}}},
        {[] { on_online_level_completed(); }, "times_plyd", {{"uploadID", "L1"}}},
        {[] { on_online_level_started(); }, "times_started", {{"uploadID", "L1"}}},
        {[] {
             SaveDataManager::CURRENT_ONLINE_TIME_COMPLETED = false;
             SaveDataManager::CURRENT_ONLINE_TAPS_COMPLETED = true;
             SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TIME = 12.125F;
             SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TAPS = 7;
             SaveDataManager::CURRENT_ONLINE_LEVEL_HAVE_I_LIKED = 1;
             SaveDataManager::online_time_solutions_unlocked = {"L1"};
             update_online_level_data();
         },
         "update_lvl_data_NEW_3",
         {{"uploadID", "L1"},
          {"completed_time", 0},
          {"completed_taps", 1},
          {"best_time", 1212},
          {"best_taps", 7},
          {"current_rating", 1},
          {"taps_unlocked", 0},
          {"time_unlocked", 1},
          {"current_bits", 50},
          {"level_type", 2}}},
        {[] { report_level(); }, "report_level", {{"uploadID", "L1"}}},
        {[] { set_level_reaction(5); }, "set_reaction", {{"level_id", "L1"}, {"emoji_int", 5}}},
        {[] { DELETE_LEVEL("L2"); }, "DELETE_LEVEL", {{"level_ID", "L2"}}},
        {[] { LEVEL_NOT_OFFENSIVE(); }, "LEVEL_NOT_OFFENSIVE", {{"level_ID", "L1"}}},
        {[] { on_touched_selected(); }, "set_touched_level", {{"level_ID", "L1"}}},
        {[] { on_goo_selected(); }, "set_to_god_of_olympus", json::object()},
        {[] {
             SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "Ann";
             on_follow_pressed(1);
         },
         "follow_add_to_creator",
         {{"add_or_remove", 1}, {"player_to_add_to", "Ann"}}},
        {[] {
             SaveDataManager::STATS_total_uploaded_levels = 2;
             SaveDataManager::EXPLORE_creator_quality = 60;
             update_creator_quality();
         },
         "update_creator_quality_2",
         {{"creator_num_levels_uploaded", 2}, {"creator_quality", 60}}},
        {[] { set_player_info_my_level_colour(3); }, "update_player_info_my_colour", {{"new_colour_index", 3}}},
        {[] { check_if_level_name_exists("Disc"); }, "check_level_name_exists", {{"level_name", "Disc"}}},
        {[] { get_online_level_numbers({}); }, "ReqLvlNum", json::object()},
        {[] { get_promoted_level_numbers_CHECK_(1); }, "num_levels_promoted", {{"uploadID", "999"}}},
        {[] { get_promoted_level_numbers_CHECK_(3); }, "num_levels_promoted", {{"uploadID", "L1"}}},
        {[] { collect_deltas_from_GS(); }, "FOCUS_get_uncollected_deltas", json::object()},
        {[] { on_speedrun_completed_new_total(3, 12.375F); },
         "FOCUS_update_speedrun_leaderboard",
         {{"speedrun_num", 3}, {"speedrun_player_name", "Mira"}, {"speedrun_player_time", 1238}}},
        {[] { on_first_to_finish_completed(3, 9); },
         "FOCUS_update_first_to_finish_leaderboard",
         {{"first_to_finish_number", 3}, {"first_to_finish_player_name", "Mira"}, {"furthest_level", 9}}},
    };
    for (const Case& c : cases) {
        c.act();
        answers();
        const auto sent = service.sent();
        service.forget_sent();
        ASSERT_EQ(sent.size(), 1U) << c.code;
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].attributes, c.attributes) << c.code;
        clear_pop_ups();
    }

    SaveDataManager::online_levels_played = {"L1"};
    on_online_level_started();
    on_follow_pressed(-1);
    get_promoted_level_numbers_CHECK_(0);
    answers();
    EXPECT_EQ(codes_sent(), std::vector<std::string>{}) << "a played level's start, a negative follow, no index";

    on_promoted_level_pressed(0);
    answers();
    const auto promoted = service.sent().at(0).attributes;
    EXPECT_EQ(promoted["uploadID"], "L1");
    EXPECT_EQ(promoted["player_name"], "Mira");
    EXPECT_EQ(promoted["level_name"], "Disc");
    EXPECT_FALSE(promoted.value("operating_system", "").empty());
}

// The count of promoted levels decides: 8 still leaves room, 9 is too many, -1 is this level already promoted, and
// any other negative count or a missing one changes nothing. A confirmed purchase is paid only after the promotion.
TEST_F(ScriptedActions, ThePromotionCountDecidesWhetherAConfirmedPromotionGoesOn) {
    choose_level();
    struct Case {
        json count;
        bool promoted;
        std::string shown;
    };
    const Case cases[] = {
        {{{"num_promoted_lvls", 8}}, true, ""},
        {{{"num_promoted_lvls", 9}}, false, Text_Data::NOTIFICATIONS_promote_too_many_promoted_levels},
        {{{"num_promoted_lvls", -1}}, false, Text_Data::NOTIFICATIONS_promote_level_already_promoted},
        {{{"num_promoted_lvls", -2}}, false, ""},
        {json::object(), false, ""},
    };
    for (const Case& c : cases) {
        SaveDataManager::save_downloaded_bits_value(500);
        service.answer_with("num_levels_promoted", c.count);
        buy_promotion(400);
        answers();
        answers();
        frames(opening_frames);
        const auto codes = codes_sent();
        EXPECT_EQ(codes.size(), c.promoted ? 2U : 1U) << c.count.dump();
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), c.promoted ? 100 : 500) << c.count.dump();
        if (!c.shown.empty()) {
            EXPECT_TRUE(shows(c.shown)) << c.count.dump();
        }
        clear_pop_ups();
    }

    // A second confirmation before the first is answered is sent as well, and each grant pays its own price.
    SaveDataManager::save_downloaded_bits_value(500);
    service.answer_with("num_levels_promoted", json{{"num_promoted_lvls", 0}});
    buy_promotion(200);
    buy_promotion(100);
    answers();
    answers();
    EXPECT_EQ(codes_sent(), (std::vector<std::string>{"num_levels_promoted", "num_levels_promoted",
                                                      "set_promoted_level", "set_promoted_level"}));
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), 200);

    // Refused by the service, the promotion stays unpaid and the next one may be asked.
    SaveDataManager::save_downloaded_bits_value(500);
    service.answer_with("num_levels_promoted", json{{"num_promoted_lvls", 0}});
    service.answer_with("set_promoted_level", ScriptedService::Answer{429, R"({"errors":{"promotion":"COOLDOWN"}})"});
    buy_promotion(400);
    answers();
    answers();
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), 500);
}

// The competition's answer is read in its order: a missing index changes nothing, and missing past title holders
// leave the times and the winners taken but the index not stored. Texts alternate between their two kinds; the
// winners come newest first and are kept latest last, the title holders as they come.
TEST_F(ScriptedActions, TheCompetitionIndexIsReadInOrderAndStopsAtAMissingList) {
    MY_ACCOUNT::TEMP_PASSWORD = "secret";
    const json full = {{"MAIN_INDEX", 4},
                       {"next_update_timecode", 5'000'000'000'000},
                       {"next_comp_complete_timecode", 6'000'000'000'000},
                       {"previous_winners", {"a", "b", "c", "d"}},
                       {"previous_gods", {"Ann", "3", "Bob", "x", "Odd"}}};
    struct Case {
        const char* missing;
        std::int64_t next_update;
        std::size_t winners;
        int index;
    };
    for (const Case& c : {Case{"MAIN_INDEX", 0, 0, 0}, Case{"previous_gods", 5'000'000'000'000, 2, 0},
                          Case{"", 5'000'000'000'000, 2, 4}}) {
        SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE = 0;
        SaveDataManager::set_current_olympus_online_index(0);
        FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.clear();
        json info = full;
        info.erase(c.missing);
        service.answer_with("FOCUS_main_index", json{{"focus_current_index_info", info}});
        get_current_olympus_index(static_cast<int>(OlympusIndexAsk::competition_wheel));
        answers();
        EXPECT_EQ(SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE, c.next_update) << c.missing;
        EXPECT_EQ(FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.size(), c.winners) << c.missing;
        EXPECT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, c.index) << c.missing;
        const auto codes = codes_sent();
        const bool whole = c.index != 0;
        EXPECT_EQ(std::ranges::count(codes, "FOCUS_get_uncollected_deltas"), whole ? 1 : 0)
            << "the rewards are collected after a whole answer";
        EXPECT_EQ(std::ranges::count(codes, "FOCUS_speedrun_data"), whole ? 1 : 0)
            << "and the competition's data is fetched";
    }
    EXPECT_EQ(FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(FOCUS_main::PREVIOUS_WINNERS_ENDURANCE, (std::vector<std::string>{"d", "b"}));
    EXPECT_EQ(FOCUS_main::PREVIOUS_GODS, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(FOCUS_main::PREVIOUS_GODS_DAYS, (std::vector<int>{3, 0}));
    MY_ACCOUNT::TEMP_PASSWORD.clear();
}

TEST_F(ScriptedActions, CollectedDeltasAreAddedOnce) {
    const int before = SaveDataManager::DELTAS;
    for (const int deltas : {30, 0}) {
        service.answer_with("FOCUS_get_uncollected_deltas", json{{"uncollected_deltas", deltas}});
        collect_deltas_from_GS();
        answers();
    }
    EXPECT_EQ(SaveDataManager::DELTAS, before + 30);
    EXPECT_EQ(SaveDataManager::CURRENT_UNCOLLECTED_DELTAS, 30);
}

// Whatever comes back, no handler reads past what it finds: nothing is paid, given, stored or opened. (The title asks
// nothing of its answer but success, so it is not among them.)
TEST_F(ScriptedActions, MangledAnswersChangeNothing) {
    choose_level();
    const ScriptedService::Answer mangled[] = {
        {200, "not json"},
        {200, R"({"scriptData":[]})"},
        {200, R"({"scriptData":{"numLvls":"7","num_promoted_lvls":"3","uncollected_deltas":1.5,
            "focus_current_index_info":[],"number_levels_with_name":null}})"},
        {200, R"({"scriptData":{"focus_current_index_info":{"MAIN_INDEX":2,"next_update_timecode":"soon",
            "previous_winners":[1,2]}}})"},
        {500, R"({"errors":"down"})"},
        {200, R"({"errors":{"x":1}})"},
        {200, ""},
    };
    POP_UP_generic::level_upload_step = POP_UP_generic::UploadStep::check_name_free;
    for (const auto& answer : mangled) {
        service.answer_everything_with(answer);
        const int bits = SaveDataManager::GetCurrencyCollected();
        const int deltas = SaveDataManager::DELTAS;
        bool counted = false;
        get_online_level_numbers([&](int) { counted = true; });
        get_promoted_level_numbers_CHECK_(2);
        buy_promotion(100);
        collect_deltas_from_GS();
        get_current_olympus_index(static_cast<int>(OlympusIndexAsk::competition_wheel));
        check_if_level_name_exists("Disc");
        answers();
        answers();
        EXPECT_FALSE(counted) << answer.body;
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits) << answer.body;
        EXPECT_EQ(SaveDataManager::DELTAS, deltas) << answer.body;
        EXPECT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, 0) << answer.body;
        EXPECT_EQ(SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE, 0) << answer.body;
        EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY) << answer.body;
        EXPECT_EQ(POP_UP_generic::level_upload_step, POP_UP_generic::UploadStep::check_name_free) << answer.body;
    }
    POP_UP_generic::level_upload_step = POP_UP_generic::UploadStep::none;
}

// Before the device has logged in, nothing reaches the service: not even what a player who never went online can do,
// such as choosing a profile colour. What waits for an answer fails at once.
TEST_F(ScriptedActions, NothingIsSentBeforeTheDeviceHasLoggedIn) {
    DeviceAuthenticatedToOnlineServices = false;
    choose_level();
    std::string errors;
    set_player_info_my_level_colour(3);
    update_creator_quality();
    on_online_level_completed({}, [&](const std::string& given) { errors = given; });
    buy_promotion(100);
    answers();
    EXPECT_EQ(codes_sent(), std::vector<std::string>{});
    EXPECT_NE(errors.find("NOT_LOGGED_IN"), std::string::npos);
}

// The creator's figures are sent on the way into the community or the competition wedge, whose menu the answer then
// opens; from any other wedge the answer moves nothing.
TEST_F(ScriptedActions, TheCreatorsFiguresLeadIntoTheWedgeThatWaitsForThem) {
    Transition_Manager::reset();
    auto& transitions = scene.add_child().add<Transition_Manager>();
    for (const auto& [wedge, menu] : {std::pair{1, 3}, std::pair{5, 7}, std::pair{2, 0}}) {
        transitions.transition_started(0);
        Create_Main_Menu::index_to_rotate_to = wedge;
        bool done = false;
        update_creator_quality([&] { done = true; });
        answers();
        EXPECT_EQ(transitions.menu_to_go_to(), menu) << wedge;
        EXPECT_TRUE(done);
    }
    Create_Main_Menu::index_to_rotate_to = 0;
    Transition_Manager::reset();
}

TEST(Hundredths, RoundHalvesToTheEvenOneAndHoldTheEnds) {
    EXPECT_EQ(hundredths(12.125F), 1212);
    EXPECT_EQ(hundredths(12.375F), 1238);
    EXPECT_EQ(hundredths(0.004F), 0);
    EXPECT_EQ(hundredths(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_GT(hundredths(1e30F), 2'000'000'000);
    EXPECT_LT(hundredths(-1e30F), -2'000'000'000);
}

// Following is kept on this device: the first empty slot, or the one chosen, takes the creator; with none left the
// player is told and nothing changes, and a slot that does not exist is refused without a word. Unfollowing empties
// every slot of that name.
TEST_F(ActionsStage, FollowedCreatorsFillTheSlotsAndLeaveThemWhole) {
    follow_creator_with_follow_button("Ann", -1);
    EXPECT_EQ(get_following_name(0), "Ann");
    EXPECT_TRUE(check_following("Ann"));
    EXPECT_FALSE(check_following("ann")) << "names are compared exactly";
    EXPECT_FALSE(check_following("")) << "an empty slot follows nobody";

    follow_creator_with_follow_button("Ann", 7);
    for (int slot = 1; slot < SaveDataManager::following_slots; ++slot) {
        if (slot != 7) {
            follow_creator_with_follow_button("C" + std::to_string(slot), -1);
        }
    }
    clear_pop_ups();
    follow_creator_with_follow_button("Late", -1);
    frames(opening_frames);
    EXPECT_TRUE(shows(Text_Data::EXPLORE_no_follow_slots_available));
    EXPECT_FALSE(check_following("Late"));

    unfollow_creator("Ann");
    EXPECT_FALSE(check_following("Ann"));
    EXPECT_EQ(SaveDataManager::get_following_creator_name(0), "");
    EXPECT_EQ(SaveDataManager::get_following_creator_name(7), "");
    EXPECT_FALSE(SaveDataManager::check_following_creator_slot_active(7));
    EXPECT_EQ(get_following_name(8), "C8");
    EXPECT_EQ(get_following_name(30), "") << "beyond the slots";

    clear_pop_ups();
    for (const int slot : {30, -2}) {
        follow_creator_with_follow_button("Nowhere", slot);
        frames(opening_frames);
        EXPECT_FALSE(check_following("Nowhere")) << slot;
        EXPECT_FALSE(shows("Nowhere")) << slot << ": no follow is announced";
    }

    SaveDataManager::set_following_creator_name(3, "Restored");
    copy_following_data();
    EXPECT_TRUE(check_following("Restored"));
}

} // namespace
} // namespace zuv
