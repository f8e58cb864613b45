#include "engine/net/service_client.h"
#include "engine/time/game_time.h"
#include "online/dispatcher/busy_indicator.h"
#include "online/dispatcher/network_prompt.h"
#include "online/dispatcher/operation.h"
#include "online/wrapper/game_service.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "support/pop_up_stage.h"
#include "support/server_process.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using NetworkPrompt::AttemptNetworkOperation;
using OP = NETWORK_OPERATIONS;

/// How often each of an attempt's actions ran.
struct Counted {
    int succeeded = 0;
    int failed = 0;
    Action success() {
        return [this] { ++succeeded; };
    }
    Action failure() {
        return [this] { ++failed; };
    }
};

class Door : public testing::Test, public TestEngine {
protected:
    Door() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        offline();
    }
    ~Door() override {
        reset_stack();
        service_client().use_address("");
    }

    static void offline() {
        service_client().use_address("http://far.example");
        GameServiceManager::DeviceAuthenticatedToOnlineServices = false;
    }
    /// Reachable and logged in; nothing that is sent gets further than a refusal.
    static void ready() {
        service_client().use_embedded([] { return std::string("http://127.0.0.1:1"); });
        GameServiceManager::DeviceAuthenticatedToOnlineServices = true;
    }
    static bool busy() { return NetworkPrompt::DOWNLOADING_DATA; }
};

// Offline, every operation with a start of its own offers the no-internet pop-up and runs neither action; the
// others end at once without it, and LOGIN without an account asks for a display name even offline.
TEST_F(Door, WithoutAConnectionEachOperationOffersARetryOrEndsAtOnce) {
    enum class Shows { refresh, display_name, nothing };
    struct Row {
        OP type;
        Shows shows;
        int succeeded;
        int failed;
    };
    const Row rows[] = {
        {OP::LOGIN, Shows::display_name, 0, 0},
        {OP::ACCESS_ONLINE_CONTENT, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_ALL_LEVELS, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_MY_LEVELS, Shows::nothing, 1, 0},
        {OP::DOWNLOAD_SEARCH_LEVEL_NAMES, Shows::nothing, 0, 1},
        {OP::DOWNLOAD_FOLLOWING_NAMES, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_LEVEL, Shows::refresh, 0, 0},
        {OP::CHECK_FRIEND, Shows::nothing, 0, 1},
        {OP::FIND_REPORTED_LEVELS, Shows::nothing, 0, 1},
        {OP::CHECK_CREATOR_EXISTS, Shows::refresh, 0, 0},
        {OP::UPLOAD, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_FOCUS_LEVELS, Shows::refresh, 0, 0},
        {OP::UPLOAD_CLOUD_SAVE_DATA_ONLINE, Shows::refresh, 0, 0},
        {OP::UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE, Shows::refresh, 0, 0},
        {OP::UPLOAD_CLOUD_SAVE_DATA_OFFLINE, Shows::refresh, 0, 0},
        {OP::UPLOAD_CLOUD_SAVE_DATA_GENERAL, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_CLOUD_SAVE_GENERAL_DATA, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_TOP_CREATORS, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_MY_PLAYER_INFO, Shows::refresh, 0, 0},
        {OP::DOWNLOAD_SEARCH_ALL, Shows::refresh, 0, 0},
    };
    // A notice that goes ends its attempt a frame later, so every attempt's counts outlive its row.
    std::deque<Counted> attempts;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        Counted& counted = attempts.emplace_back();
        AttemptNetworkOperation(row.type, counted.success(), counted.failure(), {.text = "a1b2c3"});
        frames(2);
        const POPUP_TYPE expected = row.shows == Shows::refresh        ? POPUP_TYPE::REFRESH_NETWORK
                                    : row.shows == Shows::display_name ? POPUP_TYPE::EDITOR_add_user_name
                                                                       : POPUP_TYPE::EMPTY;
        EXPECT_EQ(current_popup, expected);
        EXPECT_EQ(counted.succeeded, row.succeeded);
        EXPECT_EQ(counted.failed, row.failed);
        EXPECT_FALSE(busy());
        reset_stack();
        fill_standard_close_rules();
        world().find_scene("Test")->destroy_children();
        frames(2);
    }
}

TEST_F(Door, ReadyAccessRunsItsSuccessAtOnceAndShowsNothing) {
    ready();
    Counted counted;
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT, counted.success(), counted.failure());
    EXPECT_EQ(counted.succeeded, 1);
    EXPECT_FALSE(busy());
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

// Each no-internet pop-up retries the request that opened it; one that goes without a retry ends its request as
// failed, and no other request's actions run.
TEST_F(Door, TheRefreshRetriesOnlyTheRequestThatOpenedIt) {
    Counted first;
    Counted second;
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT, first.success(), first.failure());
    frames(20);
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT, second.success(), second.failure());
    frames(30);
    EXPECT_EQ(first.failed, 1) << "its notice went without a retry";
    ready();
    ASSERT_TRUE(press("refresh"));
    frames(30);
    EXPECT_EQ(second.succeeded, 1);
    EXPECT_EQ(second.failed, 0);
    EXPECT_EQ(first.succeeded, 0);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);

    // A notice that no request opened retries nothing.
    offline();
    NetworkPrompt::ShowNetworkIssueScreen();
    frames(20);
    ready();
    ASSERT_TRUE(press("refresh"));
    frames(30);
    EXPECT_EQ(second.succeeded, 1);
    EXPECT_EQ(first.succeeded + first.failed + second.failed, 1);
}

// About eleven frames in from the second frame, as many out, and then the panel goes; hiding it twice changes
// nothing.
TEST_F(Door, TheBusyIndicatorFadesInAndOutAndThenGoes) {
    const int layers = first_pop_up_onscreen;
    NetworkPrompt::show_loading_popup();
    network_busy_popup& indicator = *network_busy_popup::find();
    EXPECT_TRUE(busy());
    EXPECT_EQ(first_pop_up_onscreen, layers + 1);
    frames(1);
    EXPECT_EQ(indicator.alpha(), 0);
    frames(11);
    EXPECT_GE(indicator.alpha(), 0.99F);
    NetworkPrompt::hide_loading_popup();
    NetworkPrompt::hide_loading_popup();
    EXPECT_FALSE(busy());
    EXPECT_EQ(first_pop_up_onscreen, layers);
    frames(6);
    EXPECT_TRUE(indicator.panel_active()) << "still fading out";
    frames(8);
    EXPECT_FALSE(indicator.panel_active());
    NetworkPrompt::hide_loading_popup();
    EXPECT_EQ(first_pop_up_onscreen, layers);
}

// Two attempts keep the indicator up: no other hide takes it away, and it goes with the last of them.
TEST_F(Door, TheBusyIndicatorGoesOnlyWithTheLastAttemptThatKeepsIt) {
    auto first = std::make_shared<NetworkPrompt::Operation>();
    auto second = std::make_shared<NetworkPrompt::Operation>();
    NetworkPrompt::keep_busy(first, "");
    NetworkPrompt::keep_busy(second, "");
    NetworkPrompt::DismissScreen();
    NetworkPrompt::hide_loading_popup();
    NetworkPrompt::ShowNetworkIssueScreen();
    EXPECT_TRUE(busy());
    NetworkPrompt::given_up(first);
    EXPECT_TRUE(busy());
    NetworkPrompt::given_up(second);
    EXPECT_FALSE(busy());
}

// An attempt of many requests waits its time afresh after each answer, and still ends once answers stop.
TEST_F(Door, EachAnswerOfAManyRequestAttemptRestartsItsWait) {
    constexpr int most_of_the_wait = static_cast<int>(NetworkPrompt::operation_time_out_seconds) * 5 / 6;
    int answered = 0;
    Counted counted;
    auto operation = std::make_shared<NetworkPrompt::Operation>();
    operation->type = OP::DOWNLOAD_ALL_LEVELS;
    operation->on_fail = counted.failure();
    operation->answered = [&] { return answered; };
    NetworkPrompt::keep_busy(operation, "0%");
    for (int section = 0; section < 3; ++section) {
        frames(most_of_the_wait * frames_per_second);
        ++answered;
    }
    EXPECT_EQ(counted.failed, 0);
    frames(most_of_the_wait * frames_per_second);
    EXPECT_EQ(counted.failed, 0);
    frames(most_of_the_wait * frames_per_second);
    EXPECT_EQ(counted.failed, 1);
    EXPECT_FALSE(busy());
}

/// The same door with a real service behind it.
class DoorAndService : public Door {
protected:
    TemporaryFolder folder;
    Server_Process server{(folder.path() / "service.sqlite").string()};
};

// Two attempts whose log-ins are answered one after the other: each answer ends its own attempt, with its own
// actions, and the busy indicator goes with the last.
TEST_F(DoorAndService, EachAttemptKeepsItsOwnActions) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    service_client().use_address(server.address);
    Counted first;
    Counted second;
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT, first.success(), first.failure());
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT, second.success(), second.failure());
    EXPECT_TRUE(busy());
    for (int frame = 0; frame < 100 && !GameServiceManager::deviceLoggedIn; ++frame) {
        frames();
    }
    frames(5);
    EXPECT_TRUE(GameServiceManager::DeviceAuthenticatedToOnlineServices);
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_EQ(second.succeeded, 1);
    EXPECT_EQ(first.failed + second.failed, 0);
    EXPECT_FALSE(busy());
}

// The LOGIN of a player without a name waits on the display-name entry. Closed unconfirmed, the entry ends it at
// once and quietly. A confirmed name shows the busy indicator until its answer; a name that the service cannot take
// is asked for again, as a taken one is, and the next name ends the LOGIN in success.
TEST_F(DoorAndService, TheDisplayNameEntryEndsItsLogIn) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    service_client().use_address(server.address);
    AttemptNetworkOperation(OP::ACCESS_ONLINE_CONTENT);
    for (int frame = 0; frame < 100 && !GameServiceManager::deviceLoggedIn; ++frame) {
        frames();
    }
    ASSERT_TRUE(GameServiceManager::deviceLoggedIn);

    Counted closed;
    AttemptNetworkOperation(OP::LOGIN, closed.success(), closed.failure());
    frames(opening_frames);
    ASSERT_EQ(current_popup, POPUP_TYPE::EDITOR_add_user_name);
    ASSERT_TRUE(press("close"));
    frames(2);
    EXPECT_EQ(closed.failed, 1);
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY) << "no connection error for a choice of the player's";

    Counted named;
    AttemptNetworkOperation(OP::LOGIN, named.success(), named.failure());
    for (const std::string name : {"a:b", "Mira"}) {
        SCOPED_TRACE(name);
        frames(opening_frames);
        ASSERT_EQ(current_popup, POPUP_TYPE::EDITOR_add_user_name);
        type(name);
        ASSERT_TRUE(press("confirm"));
        frames(opening_frames);
        ASSERT_TRUE(press("yes"));
        EXPECT_TRUE(busy());
        for (int frame = 0; frame < 100 && busy(); ++frame) {
            frames();
        }
    }
    EXPECT_EQ(named.succeeded, 1);
    EXPECT_EQ(named.failed, 0);
    EXPECT_EQ(GameServiceManager::playerName, "Mira");
}

} // namespace
} // namespace zuv
