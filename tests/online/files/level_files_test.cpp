#include "core/level/level.h"
#include "core/status/scene_names.h"
#include "core/status/test_play.h"
#include "editor/level_model.h"
#include "engine/net/service_client.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "online/dispatcher/network_prompt.h"
#include "online/files/file_downloader.h"
#include "online/files/level_files.h"
#include "online/files/maker_result.h"
#include "online/files/new_uploads_scene.h"
#include "online/service/reply.h"
#include "online/wrapper/game_service.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "protocol/requests.h"
#include "state/build_settings.h"
#include "state/runs/editor_best_plays.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/editor_copy.h"
#include "state/store/played_levels.h"
#include "support/child_program.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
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

    const std::size_t recorded_before = SaveDataManager::online_levels_played.size();
    ASSERT_TRUE(upload("playerName"));
    EXPECT_EQ(told, std::vector<bool>{true}) << "told once, after the post";
    EXPECT_EQ(read_file(account_file), "the account's own bytes");
    EXPECT_EQ(SaveDataManager::online_levels_played.size(), recorded_before + 1) << "recorded by the post's answer";

    // A later play does not become the maker's result of the upload already under way, and the message that follows
    // records nothing more: a second record would pay the level's reward again.
    editor_best_plays::localBestTaps = 30;
    const int bits = SaveDataManager::GetCurrencyCollected();
    const std::string upload_id = take_messages();
    ASSERT_FALSE(upload_id.empty());
    EXPECT_EQ(SaveDataManager::online_levels_played.size(), recorded_before + 1);
    EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits);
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

// A file that is no level is told as such, in a short notice: the retry of a connection would fetch it again.
TEST_F(LevelFiles, AFileThatIsNoLevelIsToldWithoutARetry) {
    ASSERT_TRUE(upload("Kept"));
    const std::string upload_id = take_messages();
    set_public_address(server.address + "/health?");
    EXPECT_EQ(download(upload_id).error, GameServiceManager::not_a_level_error);

    Text_Data::SET_UP_ALL_TEXT(1);
    POP_UP_generic::reset_stack();
    POP_UP_generic::fill_standard_close_rules();
    GameServiceManager::DeviceAuthenticatedToOnlineServices = true;
    int failures = 0;
    NetworkPrompt::AttemptNetworkOperation(NETWORK_OPERATIONS::DOWNLOAD_LEVEL, {}, [&] { ++failures; },
                                           {.text = upload_id});
    frames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
    GameServiceManager::DeviceAuthenticatedToOnlineServices = false;
    POP_UP_generic::reset_stack();
}

// The post's answer may be lost after the service stored the level: then the message records the play that the
// upload held, once, and a message that no upload of this run holds a play for records nothing.
TEST_F(LevelFiles, TheMessageRecordsOnlyWhatThePostsAnswerDidNot) {
    using namespace GameServiceManager;
    const auto message = [](const std::string& id) { return ScriptData::of({{request::upload_id, id}}); };
    const auto recorded = [](const std::string& id) {
        return SaveDataManager::check_if_level_played_before(PlayedList::community, id);
    };
    upload_posting({7, 9.375F});
    GetUploadMessage(message("lost-answer"));
    ASSERT_TRUE(recorded("lost-answer"));
    const Online_level_data_class mine = SaveDataManager::get_online_level_data(
        PlayedList::community, SaveDataManager::get_level_index(PlayedList::community, "lost-answer"));
    EXPECT_EQ(mine.taps_best_score, 7);
    EXPECT_FLOAT_EQ(mine.time_best_score, 9.38F);

    const std::size_t count = SaveDataManager::online_levels_played.size();
    upload_posted("lost-answer", {7, 9.375F});
    GetUploadMessage(message("earlier-run"));
    EXPECT_EQ(SaveDataManager::online_levels_played.size(), count);
    EXPECT_FALSE(recorded("earlier-run"));
}

// The new-uploads screen names the level nearest the middle of its carousel, and none when the list could not be
// had; a press loads that level into the editor, unnamed, and the screen goes.
TEST_F(LevelFiles, TheNewUploadsScreenLoadsThePressedLevelIntoTheEditor) {
    world().define_scene(scene_names::new_uploads, build_new_uploads_screen);
    const auto open = [this] {
        world().load_scene(scene_names::new_uploads, World::Load::additive);
        frames(3);
        return world().find_scene(scene_names::new_uploads);
    };
    const auto shown = [](const Node& screen) {
        return screen.find("level name")->get<Text>()->text() + " / " + screen.find("player name")->get<Text>()->text();
    };
    ASSERT_TRUE(upload("My Orbit"));
    Node* screen = open();
    ASSERT_TRUE(screen);
    const FileDownloader& list = *screen->find("page")->get<FileDownloader>();
    const auto mine = std::ranges::find(list.levelNamesArray, "My Orbit");
    ASSERT_NE(mine, list.levelNamesArray.end());
    ASSERT_GE(list.levelNamesArray.size(), 3U) << "the service's own levels stand beside it";
    const int index = static_cast<int>(mine - list.levelNamesArray.begin());
    const float step = list.normalizedDistanceBetweenObjects;
    auto* carousel = screen->find("new uploads")->get<ScrollView>();
    for (const float off_centre : {0.0F, -0.45F, 0.45F}) {
        carousel->set_position(std::clamp((static_cast<float>(index) + off_centre) * step, 0.0F, 1.0F));
        frames();
        EXPECT_EQ(shown(*screen), "My Orbit / Maker") << off_centre;
    }

    LevelEditorLevelGenerator::ClearLevel();
    LevelEditorLevelGenerator::currentLevelName = "Before";
    ASSERT_TRUE(press(fmt::format("new upload {}", index + 1)));
    frames(5);
    EXPECT_FALSE(world().find_scene(scene_names::new_uploads));
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "");
    const auto edited = LevelEditorLevelGenerator::SaveLevelToArray();
    EXPECT_TRUE(std::ranges::equal(edited, level));

    service_client().use_address("http://127.0.0.1:1");
    screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shown(*screen), " / ");
    EXPECT_FALSE(screen->find("new upload 1"));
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
