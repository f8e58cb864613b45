#include "core/level/level.h"
#include "engine/net/service_client.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "online/files/level_files.h"
#include "online/files/maker_result.h"
#include "online/service/reply.h"
#include "online/wrapper/game_service.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "protocol/requests.h"
#include "state/build_settings.h"
#include "state/runs/editor_best_plays.h"
#include "state/start_up.h"
#include "state/store/editor_copy.h"
#include "state/store/played_levels.h"
#include "support/child_program.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

namespace request = protocol::request;
using GameServiceManager::DownloadLevel;
using GameServiceManager::UploadLevel;

/// What one download ended with.
struct Fetched {
    std::optional<std::string> text;
    std::optional<std::string> error;
};

/// A named player logged in on a real service, uploading and fetching through the game's own client.
class LevelFiles : public testing::Test, public TestEngine {
protected:
    LevelFiles() {
        SaveDataManager::start_up();
        load_build_settings();
        service_client().use_address(server.address);
        const Reply device = ask(request::device_authentication,
                                 {{"deviceId", std::string("maker-device")}, {"deviceSecret", std::string(16, 's')}});
        service_client().set_token(device.data.text(request::auth_token).value_or(""));
        const Reply named = ask(request::registration, {{"displayName", std::string("Maker")},
                                                        {"userName", std::string("maker1")},
                                                        {"password", std::string("secret-maker")}});
        service_client().set_token(named.data.text(request::auth_token).value_or(""));
        EXPECT_TRUE(named.ok()) << named.errors_text;
        const std::optional<Level> shipped = Level::from_text(read_data_file("levels/community/01.txt"));
        level.assign(shipped->values().begin(), shipped->values().end());
        editor_best_plays::localBestTaps = 4;
        editor_best_plays::localBestTime = 12.125F;
    }

    Reply ask(std::string_view path, const Attributes& fields) {
        Reply reply;
        GameServiceManager::send_request(scene, path, fields, [&](const Reply& given) { reply = given; });
        frames();
        return reply;
    }

    /// Uploads and answers whether it succeeded; exactly one action must run.
    bool upload(const std::string& name) {
        int successes = 0;
        int failures = 0;
        UploadLevel(
            name, level, [&] { ++successes; }, [&] { ++failures; });
        frames(5);
        EXPECT_EQ(successes + failures, 1);
        return successes == 1;
    }

    /// Hands the pushed messages to the game's handler, as the client's polls do, and answers the last upload id.
    std::string take_messages() {
        std::string upload_id;
        service_client().fetch_messages(scene, [&](const nlohmann::json& message) {
            const ScriptData data = ScriptData::of(message.value("data", nlohmann::json::object()));
            GameServiceManager::GetUploadMessage(data);
            upload_id = data.text(request::upload_id).value_or("");
        });
        frames();
        return upload_id;
    }

    Fetched download(const std::string& upload_id) {
        Fetched fetched;
        DownloadLevel(
            upload_id, [&](const std::string& text) { fetched.text = text; },
            [&](const std::string& error) { fetched.error = error; });
        frames(5);
        EXPECT_NE(fetched.text.has_value(), fetched.error.has_value());
        return fetched;
    }

    void set_public_address(const std::string& address) {
        ChildProgram set("zuv-server", {"--database", database, "set", "PUBLIC_ADDRESS", address});
        ASSERT_EQ(set.finish(), 0) << set.errors();
    }

    TemporaryFolder folder;
    std::string database = (folder.path() / "service.sqlite").string();
    Server_Process server{database};
    std::vector<std::int32_t> level;
};

// The account's file is named as a level could be; a level of that name is uploaded, comes back as it went, and
// counts as completed by its maker with the play that the upload began with.
TEST_F(LevelFiles, ALevelNamedLikeTheAccountFileTravelsWithoutTouchingIt) {
    const auto account_file = platform().data_folder() / "playerName.txt";
    ASSERT_FALSE(replace_file(account_file, "the account's own bytes"));
    std::vector<bool> told;
    GameServiceManager::onUploadCompleteResponse.connect(
        scene, [&](bool success, const std::string&, const ScriptData&) { told.push_back(success); });

    ASSERT_TRUE(upload("playerName"));
    EXPECT_EQ(told, std::vector<bool>{true}) << "told once, after the post";
    EXPECT_EQ(read_file(account_file), "the account's own bytes");

    // A later play does not become the maker's result of the upload already under way.
    editor_best_plays::localBestTaps = 30;
    const std::string upload_id = take_messages();
    ASSERT_FALSE(upload_id.empty());
    const int index = SaveDataManager::get_level_index(PlayedList::community, upload_id);
    ASSERT_GE(index, 0);
    const Online_level_data_class mine = SaveDataManager::get_online_level_data(PlayedList::community, index);
    EXPECT_TRUE(mine.taps_complete && mine.time_complete);
    EXPECT_EQ(mine.taps_best_score, 4);
    EXPECT_FLOAT_EQ(mine.time_best_score, 12.12F) << "hundredths, halves to even";

    const Fetched fetched = download(upload_id);
    EXPECT_EQ(fetched.text, write_level_text(level)) << fetched.error.value_or("");
    ASSERT_TRUE(download_online_to_editor::level_array_online);
    EXPECT_EQ(download_online_to_editor::level_array_online->text(), write_level_text(level)) << "kept for the editor";
    EXPECT_EQ(read_file(account_file), "the account's own bytes");
}

// Only a level that the service no longer has reads as deleted; a service that cannot be reached does not.
TEST_F(LevelFiles, OnlyAMissingLevelReadsAsDeleted) {
    ASSERT_TRUE(upload("Short Life"));
    const std::string upload_id = take_messages();
    ASSERT_TRUE(ask(request::log_event, {{"eventKey", std::string(protocol::event::delete_level)},
                                         {"attributes", ScriptData::of({{protocol::key::level_id, upload_id}})}})
                    .ok());
    EXPECT_EQ(download(upload_id).error, GameServiceManager::level_deleted_error);
    EXPECT_EQ(download("000000000000000000000000").error, GameServiceManager::level_deleted_error);

    service_client().use_address("http://127.0.0.1:1");
    const Fetched unreachable = download(upload_id);
    ASSERT_TRUE(unreachable.error);
    EXPECT_NE(unreachable.error, GameServiceManager::level_deleted_error);
}

// Addresses come from the service: one that is not http or https is never followed, and a file that is not a level
// is never kept nor handed on.
TEST_F(LevelFiles, RefusesAddressesAndFilesThatAreNotWhatTheyShouldBe) {
    ASSERT_TRUE(upload("Kept"));
    const std::string upload_id = take_messages();
    const std::optional<std::string> kept = download(upload_id).text;
    ASSERT_TRUE(kept);

    struct Case {
        std::string public_address;
        const char* what;
    };
    const Case cases[] = {
        {server.address + "/health?", "an answer that is no level"},
        {server.address + "/v1/files/level/" + upload_id.substr(0, 10) + "?", "no such file"},
        {"file:///etc/passwd?", "a file of this machine"},
        {"ftp://127.0.0.1/", "another scheme"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        set_public_address(one.public_address);
        const Fetched fetched = download(upload_id);
        EXPECT_FALSE(fetched.text);
        EXPECT_EQ(download_online_to_editor::level_array_online->text(), kept) << "the copy for the editor stays";
        if (one.public_address.starts_with("http")) {
            continue;
        }
        EXPECT_FALSE(upload("Elsewhere")) << "nothing is posted to such an address";
    }
}

// A refused address request posts nothing and says so; its retry is a whole new upload.
TEST_F(LevelFiles, AnUploadThatIsRefusedReportsFailureAndPostsNothing) {
    std::vector<std::string> told;
    GameServiceManager::onUploadCompleteResponse.connect(
        scene,
        [&](bool success, const std::string& errors, const ScriptData&) { told.push_back(success ? "" : errors); });
    EXPECT_FALSE(upload("bad:name"));
    ASSERT_EQ(told.size(), 1U);
    EXPECT_NE(told[0].find("INVALID"), std::string::npos) << told[0];
    EXPECT_TRUE(take_messages().empty());

    build_settings.version = "1,0";
    EXPECT_FALSE(upload("Comma"));
    build_settings.version = "1.0";
    EXPECT_TRUE(upload("Comma"));
}

} // namespace
} // namespace zuv
