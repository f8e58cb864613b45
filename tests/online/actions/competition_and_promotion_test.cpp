#include "community_fixture.h"
#include "core/status/current_popup.h"
#include "online/actions/competition_events.h"
#include "online/actions/level_actions.h"
#include "online/actions/promotion.h"
#include "online/files/level_name_check.h"
#include "popups/purchases/purchase_types.h"
#include "popups/upload/level_upload.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"

namespace zuv {
namespace {

using namespace GameServiceManager;

int bits() {
    return SaveDataManager::GetCurrencyCollected();
}

// Promoting another player's level is offered for its price; once bought, the slot is taken and the price paid only
// as the service grants it. Asked again, the level is already promoted and nothing more is taken.
TEST_F(CommunityActions, APromotionIsOfferedForItsPriceAndPaidWhenGranted) {
    choose_level();
    RemoteVariables::PROMOTED_LEVEL_COST_MY = 111;
    RemoteVariables::PROMOTED_LEVEL_COST_OTHER = 222;
    SaveDataManager::save_downloaded_bits_value(500);

    get_promoted_level_numbers_CHECK_(static_cast<int>(PromotionCheck::my_level));
    answers();
    frames(opening_frames);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::CONFIRM_PURCHASE);
    EXPECT_TRUE(shows("111")) << testing::PrintToString(texts_on_screen());
    clear_pop_ups();

    get_promoted_level_numbers_CHECK_(static_cast<int>(PromotionCheck::other_level));
    answers();
    frames(opening_frames);
    EXPECT_TRUE(shows("222")) << "another player's level is not promoted for nothing";
    EXPECT_EQ(stored("SELECT COUNT(*) FROM promotion_slots WHERE level_id = {level}"), 0);
    ASSERT_TRUE(press("buy"));
    EXPECT_EQ(bits(), 500) << "nothing is paid before the answer";
    answers();
    answers();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM promotion_slots WHERE level_id = {level}"), 1);
    EXPECT_EQ(bits(), 278);
    EXPECT_FALSE(SaveDataManager::can_i_promote_a_level()) << "the promotion's time is stamped";
    clear_pop_ups();

    get_promoted_level_numbers_CHECK_(static_cast<int>(PromotionCheck::other_level));
    answers();
    frames(opening_frames);
    EXPECT_TRUE(shows(Text_Data::NOTIFICATIONS_promote_level_already_promoted));
    EXPECT_EQ(bits(), 278);
}

// The title is paid in deltas only once the service has made the player its holder, and its price then rises; two
// bought before the first answer are each paid at the price confirmed. The holder's touch is stored and counted. A
// device without a name is refused and pays nothing.
TEST_F(CommunityActions, TheTitleIsPaidWhenGrantedAndItsHolderTouchesALevel) {
    SaveDataManager::add_deltas(500 - SaveDataManager::DELTAS);
    RemoteVariables::GOD_OF_OLYMPUS_COST = 200;
    const auto buy_title = [] {
        POP_UP_generic::confirm_purchase(static_cast<int>(POP_UP_generic::PurchaseType::title), 0, 200,
                                         static_cast<int>(Currency::deltas));
    };
    buy_title();
    answers();
    EXPECT_EQ(SaveDataManager::DELTAS, 500) << "refused to a device without a name";

    // Offline, the request is never sent: the player is told, and pays nothing.
    DeviceAuthenticatedToOnlineServices = false;
    buy_title();
    DeviceAuthenticatedToOnlineServices = true;
    frames(opening_frames);
    EXPECT_TRUE(shows(Text_Data::POPUPS_connection_error)) << testing::PrintToString(texts_on_screen());
    EXPECT_EQ(SaveDataManager::DELTAS, 500);
    clear_pop_ups();

    register_as("Mira");
    buy_title();
    buy_title();
    answers();
    EXPECT_EQ(SaveDataManager::DELTAS, 100);
    EXPECT_EQ(RemoteVariables::GOD_OF_OLYMPUS, "Mira");
    EXPECT_EQ(RemoteVariables::GOD_OF_OLYMPUS_COST, 300);
    EXPECT_EQ(stored("SELECT player_id FROM title_holders ORDER BY id DESC LIMIT 1"), stored("SELECT {me}"));

    choose_level();
    RemoteVariables::GOD_OF_OLYMPUS_TOUCHES = 1;
    on_touched_selected();
    answers();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM touches WHERE level_id = {level}"), 1);
    EXPECT_EQ(RemoteVariables::GOD_OF_OLYMPUS_TOUCHES, 0);
}

// The running competition is asked for only while logged in; its results go to its two leaderboards in hundredths and
// levels, and a result for another competition is refused.
TEST_F(CommunityActions, TheCompetitionIsAskedForAndItsLeaderboardsTakeResults) {
    deviceLoggedIn = false;
    get_current_olympus_index(static_cast<int>(OlympusIndexAsk::community_start));
    answers();
    EXPECT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, 0);

    deviceLoggedIn = true;
    get_current_olympus_index(static_cast<int>(OlympusIndexAsk::community_start));
    answers();
    EXPECT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, 1);
    EXPECT_EQ(SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED, stored("SELECT ends FROM competitions"));

    on_speedrun_completed_new_total(1, 12.375F);
    on_speedrun_completed_new_total(2, 1.0F);
    on_first_to_finish_completed(1, 4);
    answers();
    EXPECT_EQ(stored("SELECT score FROM leaderboard WHERE board = 1 AND player_id = {me}"), 1238);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM leaderboard WHERE board = 1"), 1);
    EXPECT_EQ(stored("SELECT score FROM leaderboard WHERE board = 2 AND player_id = {me}"), 4);
}

// Two competitions that the service has settled come back as its past winners, the latest last.
TEST_F(CommunityActions, PastWinnersAreKeptWithTheLatestLast) {
    const auto settle_running = [this] {
        soci::session sql("sqlite3", "db=" + database);
        sql << "UPDATE competitions SET ends = 0 WHERE settled = 0";
        get_current_olympus_index(static_cast<int>(OlympusIndexAsk::community_start));
        answers();
    };
    register_as("Mira");
    on_speedrun_completed_new_total(1, 20.0F);
    on_first_to_finish_completed(1, 2);
    answers();
    settle_running();
    ASSERT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, 2) << server.program.errors();

    log_in_device("device-two");
    register_as("Tom");
    on_speedrun_completed_new_total(2, 20.0F);
    on_first_to_finish_completed(2, 2);
    answers();
    settle_running();
    ASSERT_EQ(SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE, 3);
    EXPECT_EQ(FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN, (std::vector<std::string>{"Mira", "Tom"}));
    EXPECT_EQ(FOCUS_main::PREVIOUS_WINNERS_ENDURANCE, (std::vector<std::string>{"Mira", "Tom"}));
}

// A name that a level has asks for another; a free one lets the upload go on from its name check, and only from there.
TEST_F(CommunityActions, ALevelNameInUseAsksForAnotherAndAFreeOneGoesOn) {
    choose_level();
    check_if_level_name_exists(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME);
    answers();
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EDITOR_add_level_name);
    clear_pop_ups();

    using POP_UP_generic::UploadStep;
    for (const UploadStep step : {UploadStep::check_name, UploadStep::check_name_free}) {
        POP_UP_generic::level_upload_step = step;
        check_if_level_name_exists("A free name");
        answers();
        EXPECT_EQ(POP_UP_generic::level_upload_step,
                  step == UploadStep::check_name_free ? UploadStep::confirming : step);
    }
    POP_UP_generic::level_upload_step = UploadStep::none;
}

} // namespace
} // namespace zuv
