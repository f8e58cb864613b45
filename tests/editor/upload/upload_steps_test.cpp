#include "core/status/test_play.h"
#include "editor/upload/upload_manager.h"
#include "engine/net/service_client.h"
#include "popups/text_entry/text_entry.h"
#include "popups/upload/level_upload.h"
#include "protocol/requests.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using enum UploadStep;

/// The upload's stages, with a real service answering the name lookups.
class UploadSteps : public testing::Test, public TestEngine {
protected:
    UploadSteps() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        service_client().use_address(server.address);
        service_client().request(
            scene, std::string(protocol::request::device_authentication),
            {{"deviceId", "upload-device"}, {"deviceSecret", std::string(16, 's')}},
            [](const ServiceAnswer& answer) { service_client().set_token(answer.body.value("authToken", "")); });
        frames();
        GameServiceManager::playerLoggedIn = true;
        LevelEditorLevelGenerator::currentLevelName.clear();
        level_upload_step = connect;
    }
    // What a test leaves would change the stage at which the next one's upload starts.
    ~UploadSteps() override {
        reset_stack();
        level_upload_step = none;
        LevelEditorLevelGenerator::currentLevelName.clear();
        GameServiceManager::playerLoggedIn = false;
        service_client().set_token("");
        service_client().use_address("");
    }

    TemporaryFolder folder;
    Server_Process server{(folder.path() / "service.sqlite").string()};
};

// A logged-in player with a named level and a free name needs no input before the confirmation.
TEST_F(UploadSteps, AFreeNameGoesStraightToTheConfirmation) {
    LevelEditorLevelGenerator::currentLevelName = "Fresh Orbit";
    UploadManager::AttemptUpload();
    frames(3);
    EXPECT_EQ(level_upload_step, confirming);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_confirm_lv_upload);

    // A name confirmed late finds the upload past that stage.
    UploadManager::check_if_level_name_added();
    EXPECT_EQ(level_upload_step, confirming);
}

// An unnamed level is named first; a name that a community level has asks for another, and a free one goes on.
TEST_F(UploadSteps, ANameIsAskedForUntilItIsFree) {
    UploadManager::AttemptUpload();
    EXPECT_EQ(level_upload_step, check_name);
    EXPECT_EQ(add_level_name_type, static_cast<int>(TextEntry::name_for_upload));
    frames(17);
    type("Glass Bridge");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    EXPECT_EQ(level_upload_step, check_name_free);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(add_level_name_type, static_cast<int>(TextEntry::name_taken));

    type("Glass Arch");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, "Glass Arch");
    EXPECT_EQ(level_upload_step, confirming);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_confirm_lv_upload);
}

// Without a login the upload is logged in first and waits at its first stage for the next press.
TEST_F(UploadSteps, APlayerWhoIsNotLoggedInStaysAtTheFirstStage) {
    GameServiceManager::playerLoggedIn = false;
    LevelEditorLevelGenerator::currentLevelName = "Fresh Orbit";
    UploadManager::AttemptUpload();
    frames(3);
    EXPECT_EQ(level_upload_step, connect);
}

} // namespace
} // namespace zuv
