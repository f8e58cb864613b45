/*
 * Plays whole cloud saves against a real server process, with one or two devices that each have a
 * data folder and share the process's global game state. A device logs in, starts the checks, and
 * then runs frames until the chain of uploads or downloads ends; the steps that pass through the
 * door are recorded for comparison. Much rests on two numbers: the upload count the cloud keeps
 * for an account, which each accepted upload raises by one, and the count this device holds. The
 * tests at the end need no server and feed answers and batch texts straight to the code that reads
 * them.
 */
#include "engine/net/service_client.h"
#include "online/cloud/cloud_batches.h"
#include "online/cloud/cloud_chain.h"
#include "online/cloud/cloud_operations.h"
#include "online/cloud/cloud_save.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "protocol/requests.h"
#include "state/files/save_keeper.h"
#include "state/remote/remote_variables.h"
#include "state/saved_game.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "support/server_process.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace zuv {
namespace {

using namespace SaveDataManager;
using GameServiceManager::client_node;
using enum NETWORK_OPERATIONS;
namespace key = protocol::key;
namespace request = protocol::request;

// Shared by registration and login, so that a second device can enter the account the first one
// made.
constexpr const char* password = "secret-words";

/// One device of the player: its own data folder and its own login at the one service.
class Device {
public:
    // The cloud save state is global and may still hold what an earlier device left. It is
    // forgotten first and the stamps of this folder are loaded after; the other way round,
    // forgetting would set the loaded count back to 0.
    Device(const std::filesystem::path& folder, std::string device_id) : game_(folder), id_(std::move(device_id)) {
        CLOUD_SAVE::forget_account();
        load_cloud_save_stamps();
        // The door, once it finds the service ready: each step goes straight on, and its label is noted.
        CLOUD_SAVE::door = [this](NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
            // Noted before the step starts, so a step that fails is still the last one in the
            // list.
            steps.push_back(type);
            // The label is taken before the step runs and therefore shows the progress made so
            // far, not that of this step's own answer.
            labels.push_back(CLOUD_SAVE::busy_text(type));
            CLOUD_SAVE::start_operation(type, std::move(on_success), [this, on_fail = std::move(on_fail)] {
                // Counted before the failure is handed on, because the wait in check() ends on
                // this number.
                ++failures;
                if (on_fail) {
                    on_fail();
                }
            });
        };
    }

    // Answers are taken in while frames run, so waiting means running frames. After 2000 of them
    // it gives up without a word, and the caller has to check the outcome itself.
    void frames_until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            game_.frames(1);
        }
    }

    // For cases with no condition to wait for, such as an upload that is expected to be held back
    // or to leave the local count alone.
    void settle() { game_.frames(10); }

    // Turns the callback into a return value by running frames until the reply is there. If none
    // comes in time the result is a default Reply.
    Reply ask(std::string_view path, const Attributes& fields) {
        std::optional<Reply> answer;
        GameServiceManager::send_request(client_node(), path, fields,
                                         [&answer](const Reply& reply) { answer = reply; });
        frames_until([&answer] { return answer.has_value(); });
        return answer.value_or(Reply{});
    }

    // The same for a log event. It goes straight to the service, past the door and the cloud save
    // code, so a test can change the cloud without the local count following.
    Reply send(std::string_view code, const Attributes& attributes) {
        std::optional<Reply> answer;
        GameServiceManager::send_event(client_node(), code, attributes,
                                       [&answer](const Reply& reply) { answer = reply; });
        frames_until([&answer] { return answer.has_value(); });
        return answer.value_or(Reply{});
    }

    // The token replaces the one before it, which is how one device moves from its own account to
    // a player's. A failed assertion leaves only this function, so the callers still carry on.
    void take_token(const Reply& answer) {
        ASSERT_TRUE(answer.ok()) << answer.errors_text;
        service_client().set_token(answer.data.text(request::auth_token).value_or(""));
    }

    // The secret is the id written twice, so a device that logs in again sends the same pair as
    // before.
    void log_in_device() {
        take_token(ask(request::device_authentication,
                       {{std::string(request::device_id), id_}, {std::string(request::device_secret), id_ + id_}}));
    }

    // The device logs in first and the registration follows under its token. The one name serves
    // as both display name and user name.
    void register_player(const std::string& name) {
        log_in_device();
        take_token(ask(request::registration, {{std::string(request::display_name), name},
                                               {std::string(request::user_name), name},
                                               {std::string(request::password), std::string(password)}}));
        GameServiceManager::playerName = name;
        MY_ACCOUNT::TEMP_PASSWORD = password;
    }

    // Enters an account that already exists, naming this device by the same id and secret as its
    // device login.
    void log_in(const std::string& name) {
        take_token(ask(request::authentication, {{std::string(request::user_name), name},
                                                 {std::string(request::password), std::string(password)},
                                                 {std::string(request::device_id), id_},
                                                 {std::string(request::device_secret), id_ + id_}}));
        GameServiceManager::playerName = name;
        MY_ACCOUNT::TEMP_PASSWORD = password;
    }

    /// The checks after a login, until they end one way or the other.
    void check() {
        // Steps and labels start afresh with each check, but failures does not: a test that
        // expected a failure must set it to 0 before checking again, or the wait below ends at
        // once.
        steps.clear();
        labels.clear();
        CLOUD_SAVE::check_if_last_upload_was_on_this_device();
        // Completed checks alone are not the end, since an upload of everything may still be under
        // way; both flags have to settle, or a step has to fail.
        frames_until(
            [this] { return (CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE && !CLOUD_SAVE::UPLOAD_ALL_DATA) || failures > 0; });
        // A few more frames let work that follows the end of the chain take place before the test
        // looks.
        game_.frames(5);
    }

    // Asks the cloud for its count without raising it: after a reading of 2, the next upload makes
    // it 3. The fallback -2 differs from the -1 that stands for an account without a cloud save,
    // so a missing answer cannot pass for one.
    int cloud_increment() {
        return send(protocol::event::cloud_upload_increment,
                    {{std::string(key::current_bits), std::int64_t{0}},
                     {std::string(key::current_upload_number_local), std::int64_t{0}}})
            .data.int32(key::increment)
            .value_or(-2);
    }

    // The progress is saved and given two frames before the flush, which must succeed, so that the
    // folder holds everything before the device goes on.
    void write_everything() {
        Save_offline_level_progress();
        game_.frames(2);
        ASSERT_TRUE(SaveKeeper::find()->flush());
    }

    // The operations that came through the door since the last check, in order. Single uploads do
    // not pass through it and leave no entry.
    std::vector<NETWORK_OPERATIONS> steps;
    std::vector<std::string> labels;
    int failures = 0;

private:
    SavedGame game_;
    std::string id_;
};

// Each test gets a fresh server whose database lies in its own temporary folder: accounts last
// from one device to the next within a test, and none reach the following test.
class CloudSave : public testing::Test {
protected:
    CloudSave() : server((folder.path() / "community.sqlite").string()) {
        service_client().use_address(server.address);
    }

    // The door of a device captures that device, which is gone by now, so the usual prompt is put
    // back. Token, password, name and remote variables are global as well and would otherwise leak
    // into the next test.
    ~CloudSave() override {
        CLOUD_SAVE::door = [](NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
            NetworkPrompt::AttemptNetworkOperation(type, std::move(on_success), std::move(on_fail));
        };
        service_client().set_token("");
        MY_ACCOUNT::TEMP_PASSWORD.clear();
        GameServiceManager::playerName.clear();
        RemoteVariables::set_default_values();
    }

    /// The first device plays 501 community levels, unlocks three solutions and collects bits and deltas, then
    /// registers and uploads it all.
    void play_and_upload_on_the_first_device() {
        // This device ends with the function, so what a later device finds can only come through
        // the cloud or its own folder.
        Device first(folder.path() / "first", "first-device");
        // 501 levels are one too many for a single batch and make two upload steps. The values
        // vary with the number, so that one level can be checked against its formula later.
        for (int level = 0; level < 501; ++level) {
            save_levels(PlayedList::community, "level-" + std::to_string(level), level % 2 == 0, level % 3 == 0, level,
                        1.25F + static_cast<float>(level), level % 2, 0);
        }
        add_online_taps_solutions_unlocked_to_list("level-1");
        add_online_time_solutions_unlocked_to_list("level-1");
        add_online_time_solutions_unlocked_to_list("level-7");
        AddCoins(1234);
        add_deltas(77);
        first.write_everything();

        first.register_player("Ann");
        first.check();
        EXPECT_EQ(first.failures, 0);
        // Two batches of levels, then the solutions, the progress and the general data: five
        // uploads, which is why both counts stand at 5 below.
        EXPECT_THAT(first.steps, testing::ElementsAre(UPLOAD_CLOUD_SAVE_DATA_ONLINE, UPLOAD_CLOUD_SAVE_DATA_ONLINE,
                                                      UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE,
                                                      UPLOAD_CLOUD_SAVE_DATA_OFFLINE, UPLOAD_CLOUD_SAVE_DATA_GENERAL));
        EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 5);
        EXPECT_EQ(first.cloud_increment(), 5);
    }

    // Declared before the server, so it exists when the database path is formed and is removed
    // only after the server has been destroyed.
    TemporaryFolder folder;
    Server_Process server;
};

TEST_F(CloudSave, WhatOneDeviceUploadsTheNextDownloadsInBatches) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    play_and_upload_on_the_first_device();

    Device second(folder.path() / "second", "second-device");
    // The lists are global, so this makes sure that the new folder really started empty and that
    // the levels found later were downloaded.
    ASSERT_TRUE(online_levels_played.empty());
    second.log_in_device();
    second.log_in("Ann");
    RemoteVariables::SKIP_LEVEL_COST = 123; // as the service last sent it
    second.check();
    EXPECT_EQ(second.failures, 0);
    EXPECT_EQ(RemoteVariables::SKIP_LEVEL_COST, 123) << "the settings from the service outlast the reload";
    EXPECT_THAT(second.steps,
                testing::ElementsAre(DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS,
                                     DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS, DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS,
                                     DOWNLOAD_CLOUD_SAVE_GENERAL_DATA));
    // Two batches show as 0% and then 100%, as each label is made when its step starts: the second
    // step begins with one of one behind it.
    EXPECT_EQ(second.labels[0], Text_Data::SETUP_downloading_online_completed + " 0%");
    EXPECT_EQ(second.labels[1], Text_Data::SETUP_downloading_online_completed + " 100%");
    EXPECT_EQ(second.labels[2], Text_Data::SETUP_downloading_online_solutions + " 0%");

    ASSERT_EQ(online_levels_played.size(), 501U);
    // Level 300 was saved with 300 taps and 300 + 1.25 seconds. It divides by 2 and by 3, so both
    // completions are true, and 300 % 2 gives the rating 0.
    const Online_level_data_class level =
        get_online_level_data(PlayedList::community, get_level_index(PlayedList::community, "level-300"));
    EXPECT_EQ(level.taps_best_score, 300);
    EXPECT_FLOAT_EQ(level.time_best_score, 301.25F);
    EXPECT_TRUE(level.taps_complete);
    EXPECT_TRUE(level.time_complete);
    EXPECT_EQ(level.rating, 0);
    EXPECT_THAT(online_taps_solutions_unlocked, testing::ElementsAre("level-1"));
    EXPECT_THAT(online_time_solutions_unlocked, testing::UnorderedElementsAre("level-1", "level-7"));
    EXPECT_EQ(GetCurrencyCollected(), 1234);
    EXPECT_EQ(DELTAS, 77);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 5);
    EXPECT_TRUE(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
}

TEST_F(CloudSave, ABadPayloadFailsTheDownloadAndCommitsNothing) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    play_and_upload_on_the_first_device();

    Device second(folder.path() / "second", "second-device");
    // Differs from the 77 in the cloud, so a general record taken over by mistake would show.
    add_deltas(5);
    second.write_everything();
    second.log_in_device();
    second.log_in("Ann");
    const auto upload_general = [&second](const std::string& text) {
        ASSERT_TRUE(second
                        .send(protocol::event::cloud_upload_general_data,
                              {{std::string(key::saved_data), text}, {std::string(key::current_bits), std::int64_t{0}}})
                        .ok());
    };
    // The closing brace is missing, so the text cannot be parsed. The service stores it all the
    // same and counts it as upload 6.
    upload_general("{\"not\":\"a record\"");

    second.check();
    // The general data comes last in the chain, so the steps before it have succeeded and exactly
    // one fails.
    EXPECT_EQ(second.failures, 1);
    EXPECT_EQ(second.steps.back(), DOWNLOAD_CLOUD_SAVE_GENERAL_DATA);
    EXPECT_EQ(DELTAS, 5) << "the local general data stays";
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 0) << "a failed download takes no count";
    EXPECT_FALSE(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
    EXPECT_EQ(CLOUD_SAVE::DOWNLOAD_batch_number_online_completed, 0);

    // The progress and the general data wait while the checks are not complete.
    CLOUD_SAVE::upload_general_data_single();
    // Long enough for the upload to reach the cloud if it were not held back. The count stays at
    // 6: five from the first device and the broken record.
    second.settle();
    EXPECT_EQ(second.cloud_increment(), 6);

    // This time the record is the device's own and readable, upload 7, so the download succeeds
    // and leaves the 5 deltas as they are.
    upload_general(GENERAL_DATA_OBJECT_STRING);
    second.failures = 0;
    second.check();
    EXPECT_EQ(second.failures, 0);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 7);
    EXPECT_EQ(DELTAS, 5);
    EXPECT_EQ(online_levels_played.size(), 501U);
}

TEST_F(CloudSave, UploadsOutsideTheChainsKeepOnlyTheirOwnCountBeforeTheChecks) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    Device device(folder.path() / "device", "only-device");

    // A device's account has no cloud save: the checks stop at once.
    device.log_in_device();
    // Neither end that check() waits for comes about here, so it runs through all its frames
    // before returning.
    device.check();
    EXPECT_TRUE(device.steps.empty());
    EXPECT_FALSE(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
    EXPECT_EQ(CLOUD_SAVE::current_online_cloud_save_increment, -1);

    device.register_player("Bea");
    // Another device's upload: the cloud is ahead of this one by one.
    ASSERT_EQ(device
                  .send(protocol::event::cloud_upload_offline_completed,
                        {{std::string(key::saved_data), OFFLINE_LEVEL_PROGRESS},
                         {std::string(key::current_bits), std::int64_t{0}}})
                  .data.int32(key::increment),
              1);
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = "level-9";
    GameServiceManager::upload_unlock_solution_online_cloud_save_individual(1);
    device.settle();
    EXPECT_EQ(device.cloud_increment(), 2) << "sent all the same";
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 0) << "2 is not this device's own count plus 1";

    // Puts this device level with the cloud at 2. The next upload is answered with 3, exactly one
    // more, and is therefore kept.
    set_increment_last_cloud_save_uploaded(2);
    GameServiceManager::upload_unlock_solution_online_cloud_save_individual(2);
    device.frames_until([] { return CLOUD_SAVE_increment_of_last_upload_local == 3; });
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 3);

    // Equal counts of levels, never activated: everything goes up, and the activation only after it.
    bool activated_during_upload = false;
    // A copy of the device's door, wrapped by the one below: steps are still recorded, and each
    // also notes whether the activation came too early.
    auto door = CLOUD_SAVE::door;
    CLOUD_SAVE::door = [&](NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
        activated_during_upload |= CLOUD_SAVE::CLOUD_SAVE_ACTIVATED;
        door(type, std::move(on_success), std::move(on_fail));
    };
    device.check();
    device.frames_until([] { return CLOUD_SAVE::CLOUD_SAVE_ACTIVATED; });
    // Four steps, as a single batch of levels is enough here. They raise the count from 3 to 7.
    EXPECT_EQ(device.steps.size(), 4U);
    EXPECT_FALSE(activated_during_upload);
    EXPECT_TRUE(CLOUD_SAVE::CLOUD_SAVE_ACTIVATED);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 7);

    // After the checks a single upload keeps its count; during a second login's checks it waits.
    CLOUD_SAVE::upload_offline_data_single();
    device.frames_until([] { return CLOUD_SAVE_increment_of_last_upload_local == 8; });
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 8);
    EXPECT_FALSE(CLOUD_SAVE::UPLOAD_ALL_DATA);
    // Called directly instead of through check(), which would wait for the end: the upload below
    // must be asked for while the checks are still running. The recorded steps are not cleared
    // either.
    CLOUD_SAVE::check_if_last_upload_was_on_this_device();
    EXPECT_FALSE(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
    CLOUD_SAVE::upload_general_data_single();
    device.frames_until([] { return CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE; });
    device.frames_until([] { return CLOUD_SAVE_increment_of_last_upload_local == 9; });
    EXPECT_EQ(device.cloud_increment(), 9) << "the waiting upload went once the checks were complete";
    EXPECT_EQ(device.steps.size(), 4U) << "equal and activated: nothing more to upload";
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 9);

    // Forgotten, the account leaves nothing behind, and an answer still on its way changes nothing.
    CLOUD_SAVE::upload_offline_data_single();
    // Forgetting comes before any frame has run, so the answer to the upload arrives for an
    // account that is no longer held. The cloud counts it as 10, the device stays at 0.
    CLOUD_SAVE::forget_account();
    device.settle();
    EXPECT_EQ(device.cloud_increment(), 10);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 0);
    EXPECT_FALSE(CLOUD_SAVE::CLOUD_SAVE_ACTIVATED);
    EXPECT_FALSE(CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE);
}

TEST_F(CloudSave, ACheckSpeaksForTheAccountLoggedInNow) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    Device device(folder.path() / "device", "shared-device");
    device.register_player("Ann");
    device.check();
    device.frames_until([] { return CLOUD_SAVE::CLOUD_SAVE_ACTIVATED; });
    ASSERT_TRUE(CLOUD_SAVE::CLOUD_SAVE_ACTIVATED);

    // A second account on the same device, the first not forgotten: its cloud save has never been filled.
    device.register_player("Bea");
    device.check();
    // The steps were cleared when this check began, so all four belong to the second account.
    EXPECT_EQ(device.steps.size(), 4U);
    // Counts belong to the account: four uploads give 4, not 8 on top of the first account's.
    EXPECT_EQ(device.cloud_increment(), 4);
}

TEST_F(CloudSave, ADownloadKeepsTheCountOfAnUploadAnsweredMeanwhile) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    Device device(folder.path() / "device", "only-device");
    // One level on each side after the first check; the one added to the cloud below makes it two
    // against one.
    save_levels(PlayedList::community, "level-1", true, false, 4, 2.5F, 0, 0);
    device.register_player("Cai");
    device.check();
    ASSERT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 4);

    // A result of a level this device does not hold reaches the cloud, so that the counts of levels differ while
    // the counts of uploads are equal.
    CLOUD_SAVE::keep_single_upload_increment(
        device.send(protocol::event::cloud_upload_online_completed,
                    {{std::string(key::player_name), std::string("Cai")},
                     {std::string(key::current_bits), std::int64_t{0}},
                     {std::string(key::completed_online_levels), std::string("level-2,1,0,3,NaN,0,5")}}));
    ASSERT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 5);

    // The copy lets the new door slip a single upload in just before the solutions are downloaded,
    // and then pass the step on as usual.
    auto door = CLOUD_SAVE::door;
    CLOUD_SAVE::door = [&door](NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
        if (type == DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS) {
            CURRENT_ONLINE_LEVEL_UPLOAD_ID = "level-1";
            GameServiceManager::upload_unlock_solution_online_cloud_save_individual(1);
        }
        door(type, std::move(on_success), std::move(on_fail));
    };
    device.check();
    EXPECT_EQ(device.failures, 0);
    EXPECT_EQ(device.steps.front(), DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS);
    // The level played here and the one that existed only in the cloud.
    EXPECT_EQ(online_levels_played.size(), 2U);
    EXPECT_EQ(device.cloud_increment(), 6);
    // The check began with the cloud at 5 and the upload in between made it 6. Finishing the
    // download must not set the count back to 5, or this device would seem to be behind its own
    // upload.
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 6);
}

TEST_F(CloudSave, AProgressStepThatFailsLeavesTheProgressWaiting) {
    ASSERT_FALSE(server.address.empty()) << server.program.errors();
    Device device(folder.path() / "device", "only-device");
    device.register_player("Dan");
    device.check();
    device.frames_until([] { return CLOUD_SAVE::CLOUD_SAVE_ACTIVATED; });
    ASSERT_TRUE(CLOUD_SAVE::CLOUD_SAVE_ACTIVATED);

    // A level played here makes the next check upload everything; its progress step fails.
    save_levels(PlayedList::community, "level-1", true, false, 4, 2.5F, 0, 0);
    AddCoins(40);
    device.write_everything();
    auto door = CLOUD_SAVE::door;
    // The progress step fails here without reaching the device's own door, so the failure is
    // counted by hand; check() would otherwise wait for it in vain.
    CLOUD_SAVE::door = [&](NETWORK_OPERATIONS type, Action on_success, Action on_fail) {
        if (type == UPLOAD_CLOUD_SAVE_DATA_OFFLINE) {
            ++device.failures;
            on_fail();
            return;
        }
        door(type, std::move(on_success), std::move(on_fail));
    };
    device.check();
    ASSERT_EQ(device.failures, 1);
    // Four uploads from the first check, then the levels and the solutions. The failed progress
    // was not sent, and the general data after it was not reached.
    ASSERT_EQ(device.cloud_increment(), 6);

    // The next login's check finds equal counts on an activated cloud save: the progress goes on its own.
    CLOUD_SAVE::door = door;
    // Left at 1, it would end the wait in check() before the checks had done anything.
    device.failures = 0;
    device.check();
    device.frames_until([] { return CLOUD_SAVE_increment_of_last_upload_local == 7; });
    EXPECT_EQ(device.cloud_increment(), 7);
    // Read back from the service itself, since the count of 7 shows only that something was
    // uploaded, not what.
    const auto in_the_cloud =
        device
            .send(protocol::event::cloud_download, {{std::string(key::data_type), std::int64_t{3}},
                                                    {std::string(key::current_batch_num), std::int64_t{0}}})
            .data.text(key::cloud_save_data);
    EXPECT_TRUE(in_the_cloud == OFFLINE_LEVEL_PROGRESS) << "the progress played here is in the cloud";
}

// Once the checks are complete, the higher count wins: from 9, an answer of 8 is ignored, 11 is
// taken although it is two ahead, and 10 then comes too late. Before the checks only the very next
// number is kept.
TEST(CloudAnswers, AfterTheChecksALateAnswerLowersNoCount) {
    const TemporaryFolder folder;
    SavedGame game(folder.path());
    CLOUD_SAVE::INCREMENT_CHECKS_COMPLETE = true;
    set_increment_last_cloud_save_uploaded(9);
    for (const auto& [answered, kept] : {std::pair{8, 9}, {11, 11}, {10, 11}}) {
        CLOUD_SAVE::keep_single_upload_increment(
            {.data = ScriptData::of(nlohmann::json{{std::string(key::increment), answered}})});
        EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, kept) << answered;
    }
    // The count and the flags are global and must not reach the next test.
    CLOUD_SAVE::forget_account();
}

TEST(CloudAnswers, AMangledAnswerIsRefusedAndChangesNothing) {
    const TemporaryFolder folder;
    SavedGame game(folder.path());
    const std::string progress = OFFLINE_LEVEL_PROGRESS;
    // The cases cover missing fields, batch totals out of range, values of the wrong type, a
    // broken record behind a good one, and saved texts that are cut off or hold a list in place of
    // an object. The last number is 2 to the power of 32, too large for a 32-bit count.
    for (const auto& [type, answer] : std::initializer_list<std::pair<NETWORK_OPERATIONS, const char*>>{
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, "{}"},
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, R"({"cloud_save_data":"a,1,0,1,1,0,1"})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS,
              R"({"cloud_save_data":"a,1,0,1,1,0,1","total_number_of_batches":-1})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS,
              R"({"cloud_save_data":"a,1,0,1,1,0,1","total_number_of_batches":2000000000})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS, R"({"cloud_save_data":5,"total_number_of_batches":0})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS,
              R"({"cloud_save_data":"a,1,0,1,1,0,1,b,2,0,1,1,0,1","total_number_of_batches":0})"},
             {DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS, R"({"cloud_save_data":"a,1,0,b,x,0","total_number_of_batches":0})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS, R"({"cloud_save_data":["a"]})"},
             {DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS, R"({"cloud_save_data":"{\"worlds\":"})"},
             {DOWNLOAD_CLOUD_SAVE_GENERAL_DATA, R"({"cloud_save_data":"[1,2]"})"},
             {UPLOAD_CLOUD_SAVE_DATA_ONLINE, R"({"increment_of_last_cloud_data_upload":"7"})"},
             {UPLOAD_CLOUD_SAVE_DATA_GENERAL, R"({"increment_of_last_cloud_data_upload":4294967296})"},
         }) {
        EXPECT_FALSE(CLOUD_SAVE::take_answer(type, ScriptData::parse(answer))) << answer;
    }
    // The batch with the good record a and the broken record b is the one that matters here: a
    // must not have been added before b was found to be bad.
    EXPECT_TRUE(online_levels_played.empty()) << "a batch with one broken record applies none of it";
    EXPECT_TRUE(online_taps_solutions_unlocked.empty());
    EXPECT_EQ(OFFLINE_LEVEL_PROGRESS, progress);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 0);
}

TEST(CloudBatches, ReadEveryRecordOrNone) {
    // Seven fields make a record. NaN is allowed for the best taps, the best time and the rating,
    // which become 50, 500 and 0; the flags may also be written as words in either case.
    const auto read = CLOUD_SAVE::read_completed_levels("a,1,0,NaN,NaN,NaN,3,b,TRUE,false,4,2.5,1,3,c,1");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2U) << "the partial record at the end is ignored";
    EXPECT_EQ((*read)[0].taps_best_score, 50);
    EXPECT_FLOAT_EQ((*read)[0].time_best_score, 500);
    EXPECT_EQ((*read)[0].rating, 0);
    EXPECT_TRUE((*read)[1].taps_complete);
    EXPECT_FLOAT_EQ((*read)[1].time_best_score, 2.5F);
    // Each text spoils one field: a flag that is no flag, trailing letters, a wrong decimal sign,
    // NaN in the last field where it is not allowed, and an infinite time.
    for (const char* broken :
         {"a,yes,0,1,1,0,1", "a,1,0,1x,1,0,1", "a,1,0,1,2;5,0,1", "a,1,0,1,1,0,NaN", "a,1,0,1,inf,0,1"}) {
        EXPECT_FALSE(CLOUD_SAVE::read_completed_levels(broken)) << broken;
    }
    // Three fields make a record here. A flag of 2 spoils the whole batch, while the lone c at the
    // end of the next text is merely a partial record and is dropped.
    EXPECT_FALSE(CLOUD_SAVE::read_unlocked_solutions("a,1,0,b,2,0"));
    EXPECT_EQ(CLOUD_SAVE::read_unlocked_solutions("a,1,0,b,0,True,c")->size(), 2U);
}

TEST(CloudBatches, PutATimeSolutionBesideItsTapsSolutionInOneBatch) {
    // The solution b is in both lists and becomes one record with both flags set; a and c keep a
    // zero for the kind they lack.
    online_taps_solutions_unlocked = {"a", "b"};
    online_time_solutions_unlocked = {"b", "c"};
    EXPECT_THAT(CLOUD_SAVE::unlocked_solutions_batches(), testing::ElementsAre("a,1,0,b,1,1,c,0,1"));
    // With 499 taps records, x becomes the 500th and fills the first batch. The time solution of t
    // then opens a second batch, where no taps record of t is found to join.
    online_taps_solutions_unlocked.assign(499, "t");
    online_time_solutions_unlocked = {"x", "t"};
    const auto batches = CLOUD_SAVE::unlocked_solutions_batches();
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_THAT(batches[0], testing::EndsWith("t,1,0,x,0,1"));
    EXPECT_EQ(batches[1], "t,0,1") << "beyond the batch that holds its taps record";
    // Empty lists still give one batch, an empty one, so the upload has a step to send.
    online_taps_solutions_unlocked.clear();
    online_time_solutions_unlocked.clear();
    EXPECT_THAT(CLOUD_SAVE::unlocked_solutions_batches(), testing::ElementsAre(""));
}

TEST(CloudBatches, ShowTheProgressRoundedHalvesToEven) {
    // One of eight is 12.5 and goes down to the even 12, three of eight is 37.5 and goes up to the
    // even 38. A total of 0 shows 0% and must not be divided by.
    for (const auto& [batch, total, shown] :
         {std::tuple{0, 0, "0%"}, {1, 3, "33%"}, {1, 2, "50%"}, {1, 8, "12%"}, {3, 8, "38%"}, {2, 2, "100%"}}) {
        EXPECT_EQ(CLOUD_SAVE::progress_text("Down", batch, total), std::string("Down ") + shown) << batch << total;
    }
}

} // namespace
} // namespace zuv
