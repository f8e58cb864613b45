/*
 * Drives the account page of the options menu in a test game and reads back what the screen shows.
 * The account is held in static members that outlast each game, so the fixture clears them after
 * every test. The tests change those members or the clock, let frames pass so that the page can
 * catch up, and then check texts, buttons and the open popup.
 */
#include "core/status/current_popup.h"
#include "menu/pages/account_page.h"
#include "open_menu_page.h"
#include "state/store/account.h"
#include "support/log_capture.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

constexpr int account_page = 2;

class AccountPage : public testing::Test {
protected:
    void SetUp() override {
        // The menu's position is static as well, and has to be reset before the page is opened.
        Rotate_main_menus::sub_menu_index = {};
        Create_Main_Menu::index_to_rotate_to = 0;
        open_menu_page(game, "options", account_page);
    }
    void TearDown() override {
        GameServiceManager::playerName.clear();
        GameServiceManager::username_public.clear();
        SaveDataManager::MY_ACCOUNT_PASSWORD.clear();
        SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED = false;
        SaveDataManager::my_account_state = AccountState::undetermined;
        Rotate_main_menus::sub_menu_index = {};
    }

    /// Builds the page again for an account in that state.
    void rebuild_with(const std::string& name, const std::string& username, const std::string& password) {
        GameServiceManager::playerName = name;
        GameServiceManager::username_public = username;
        SaveDataManager::MY_ACCOUNT_PASSWORD = password;
        SaveDataManager::my_account_state = AccountState::undetermined;
        // Turning to the next page and back builds this one from the values just set. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(game.press("right"));
        game.frames(10);
        ASSERT_TRUE(game.press("left"));
        game.frames(10);
    }

    TestGame game;
};

// The next step follows the account's state, and cloud save shows off until the device is logged in.
TEST_F(AccountPage, OffersTheStepThatFitsTheAccount) {
    // The second account's username is still the same as its name and it has no password. The
    // six-letter password of the third shows as eight stars, so the mask does not give its length
    // away.
    const struct {
        std::string name, username, password;
        std::vector<std::string> shown;
        std::vector<std::string> buttons;
    } cases[] = {
        {"", "", "", {"...", "cloud save off"}, {"create account", "log in"}},
        {"Ann", "Ann", "", {"Ann", "..."}, {"choose login"}},
        {"Ann", "annie", "secret", {"annie", "********", "cloud save off"}, {"change password"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name + "/" + one.password);
        rebuild_with(one.name, one.username, one.password);
        for (const std::string& text : one.shown) {
            EXPECT_TRUE(on_screen(text)) << text;
        }
        // Looks for all four buttons in each state, so one that should have gone fails the test
        // too.
        for (const std::string button : {"create account", "log in", "choose login", "change password"}) {
            const bool offered = std::ranges::count(one.buttons, button) == 1;
            EXPECT_EQ(inspect_screen().control(button) != nullptr, offered) << button;
        }
        EXPECT_EQ(inspect_screen().control("reveal password") != nullptr, !one.password.empty());
    }
    // Each rebuild starts from undetermined, so this state was worked out from the third account.
    EXPECT_EQ(SaveDataManager::my_account_state, AccountState::has_password);
}

TEST_F(AccountPage, TheRevealButtonShowsThePasswordForAMoment) {
    rebuild_with("Ann", "annie", "secret");
    ASSERT_TRUE(game.press("reveal password"));
    game.frames(2);
    EXPECT_TRUE(on_screen("secret"));
    // Counted from two frames after the press, so the reveal's full length has passed.
    game.frames(reveal_password::reveal_frames);
    EXPECT_TRUE(on_screen("********"));
    EXPECT_FALSE(on_screen("secret"));
}

// A blocked log-in is not offered: the player is told for how long it stays blocked, until five minutes have passed.
TEST_F(AccountPage, ABlockedLogInSaysForHowLong) {
    SaveDataManager::change_login_blocked_state(true);
    game.machine().skip_time(std::chrono::seconds(100));
    {
        const LogCapture log;
        ASSERT_TRUE(game.press("log in"));
        game.frames(20);
        EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
        // Of the 300 seconds, 100 have passed; the 200 left read as 3 minutes 20 seconds.
        EXPECT_TRUE(on_screen(Text_Data::SETUP_too_many_incorrect_tries + "\n\n00:00:03:20"));
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("log in with")));
    }
    ASSERT_TRUE(game.press("beside"));
    // Completes the five minutes, 100 + 200 seconds; the frames after it let the block be lifted.
    game.machine().skip_time(std::chrono::seconds(200));
    game.frames(20);
    EXPECT_FALSE(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED);
    ASSERT_TRUE(game.press("log in"));
    game.frames(20);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EDITOR_add_level_name);
}

} // namespace
} // namespace zuv
