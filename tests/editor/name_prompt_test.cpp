#include "core/status/test_play.h"
#include "editor/name_prompt.h"
#include "engine/net/service_client.h"
#include "engine/platform/platform.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text_field.h"
#include "popups/messages/notifications.h"
#include "popups/text_entry/text_entry.h"
#include "state/start_up.h"
#include "state/store/account.h"
#include "support/log_capture.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class NamePrompt : public testing::Test, public TestEngine {
protected:
    NamePrompt() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        fill_notification_close_rule();
        MY_ACCOUNT::TEMP_PASSWORD = "earlier1";
        // The account steps ask for a connection first; this one refuses every request at once.
        service_client().use_embedded([] { return std::string("http://127.0.0.1:1"); });
    }
    ~NamePrompt() override {
        service_client().use_address("");
        reset_stack();
        MY_ACCOUNT::TEMP_PASSWORD.clear();
        SaveDataManager::MY_ACCOUNT_PASSWORD.clear();
        GameServiceManager::username_public.clear();
    }

    /// Opens an entry, fills its fields and waits until it is fully open.
    void open(TextEntry type, const char* first, const char* user = "") {
        create_add_lv_name_popup(static_cast<int>(type), 0);
        frames(17);
        text_add_1()->set_text(first);
        if (text_add_2() != nullptr) {
            text_add_2()->set_text(user);
        }
    }

    static bool shows(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == words; });
    }
};

// Whether sent or cancelled, an entry's texts are forgotten once it has gone; the password of a log-in or a change
// stays for the account's flow, and a cancel leaves the last one. No service answers here, so a credentials change
// is refused, and says so, and so does the first connection that a log-in starts.
TEST_F(NamePrompt, ForgetsItsTextsOnceSentOrCancelled) {
    struct Case {
        TextEntry type;
        const char* first;
        const char* user;
        const char* button;
        const char* kept_password;
        POPUP_TYPE left_open = POPUP_TYPE::EMPTY;
    };
    const Case cases[] = {
        {TextEntry::rename_level, "Spiral", "", "confirm", "earlier1"},
        {TextEntry::log_in, "secret99", "player1", "confirm", "secret99", POPUP_TYPE::NOTIFICATION},
        {TextEntry::new_credentials, "secret77", "player2", "confirm", "secret77", POPUP_TYPE::NOTIFICATION},
        {TextEntry::new_password, "fresh123", "", "confirm", "fresh123", POPUP_TYPE::NOTIFICATION},
        {TextEntry::log_in, "typed999", "player3", "close", "earlier1"},
        {TextEntry::rename_level, "Spiral", "", "close", "earlier1"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.first + std::string(" ") + one.button);
        MY_ACCOUNT::TEMP_PASSWORD = "earlier1";
        open(one.type, one.first, one.user);
        ASSERT_TRUE(press(one.button));
        frames(30);
        EXPECT_EQ(current_popup, one.left_open);
        clear_pop_ups();
        EXPECT_EQ(LevelNamePrompt::current_text, "");
        EXPECT_EQ(LevelNamePrompt::current_username, "");
        EXPECT_EQ(MY_ACCOUNT::TEMP_PASSWORD, one.kept_password);
    }
}

// A new password goes with the account's current user name, new credentials with the one typed beside them.
TEST_F(NamePrompt, SendsTheTypedOrTheAccountsUserName) {
    GameServiceManager::username_public = "account1";
    LevelNamePrompt::OnTextEntryUpdated("pass:word");
    LevelNamePrompt::OnTextEntryUpdated_username("typed1");
    for (const auto& [change, name] : {std::pair{true, "account1"}, std::pair{false, "typed1"}}) {
        const LevelNamePrompt::Credentials sent = LevelNamePrompt::credentials_to_send(change);
        EXPECT_EQ(sent.change_password, change);
        EXPECT_EQ(sent.password, "password");
        EXPECT_EQ(sent.user_name, name);
    }
}

// The old password must match to the letter. A match opens the entry for the new one, whose typing the closing
// old-password entry leaves alone; a mismatch says so and ends the change.
TEST_F(NamePrompt, TheOldPasswordMustMatchExactly) {
    SaveDataManager::MY_ACCOUNT_PASSWORD = "Secret12";
    open(TextEntry::old_password, "secret12");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    EXPECT_TRUE(shows(Text_Data::SETUP_incorrct_password_email_support));
    EXPECT_NE(add_level_name_type, static_cast<int>(TextEntry::new_password));
    reset_stack();
    fill_standard_close_rules();
    fill_notification_close_rule();
    frames(30);

    open(TextEntry::old_password, "Secret12");
    ASSERT_TRUE(press("confirm"));
    ASSERT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(add_level_name_type, static_cast<int>(TextEntry::new_password));
    text_add_1()->set_text("brandnew");
    frames(30);
    EXPECT_EQ(LevelNamePrompt::current_text, "brandnew");
}

// No user name or password reaches the log, whatever the account step.
TEST_F(NamePrompt, WritesNoUserNameOrPasswordToTheLog) {
    const LogCapture log(spdlog::level::trace);
    SaveDataManager::MY_ACCOUNT_PASSWORD = "stored99";
    open(TextEntry::log_in, "hidden11", "whoami1");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    open(TextEntry::new_credentials, "hidden22", "whoami2");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    open(TextEntry::old_password, "hidden33");
    ASSERT_TRUE(press("confirm"));
    frames(30);
    for (const char* secret : {"hidden11", "whoami1", "hidden22", "whoami2", "hidden33", "stored99"}) {
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr(secret)));
    }
}

// A name is kept as it was typed, less the forbidden characters, whatever it would mean as a path; renaming makes
// no file of it, in the data folder or above it.
TEST_F(NamePrompt, ANameStaysANameAndNeverAPath) {
    // A mark of this run alone, so that nothing else in the folders around the data folder can match it.
    const std::string mark = fmt::format("z{:04d}", ::getpid() % 10000);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"..", ".."}, {"..\\..\\" + mark, "..\\..\\" + mark}, {"../" + mark, ".." + mark}, {"C:" + mark, "C" + mark}};
    for (const auto& [typed, name] : cases) {
        open(TextEntry::rename_level, typed.c_str());
        ASSERT_TRUE(press("confirm"));
        frames(30);
        EXPECT_EQ(LevelEditorLevelGenerator::currentLevelName, name);
    }
    const std::filesystem::path folder = platform().data_folder();
    for (const auto& place : {folder, folder.parent_path()}) {
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(mark)));
        }
    }
}

} // namespace
} // namespace zuv
