#include "account_fixture.h"
#include "engine/storage/preferences.h"
#include "online/account/my_account.h"
#include "state/store/account.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using LoginBlock = AccountTest;

// Each password the service does not recognise counts; the third blocks the log-in for five minutes from that moment,
// and the countdown lifts it, also in the stored preference.
TEST_F(LoginBlock, TheThirdWrongTryBlocksForFiveMinutes) {
    register_player("device-ann", "Ann", "annie1", "right123");
    for (int attempt = 1; attempt <= MY_ACCOUNT::attempts_before_block; ++attempt) {
        EXPECT_FALSE(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED) << attempt;
        if (attempt > 1) {
            // The tries of a run count however far apart they are.
            machine().skip_time(std::chrono::seconds(1000));
        }
        const Reply wrong = log_in("annie1", "wrong-" + std::to_string(attempt));
        ASSERT_TRUE(wrong.says(protocol::request::unrecognised)) << wrong.errors_text;
        MY_ACCOUNT::increase_incorrect_login_count();
    }
    EXPECT_TRUE(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED);
    EXPECT_EQ(preferences().get_int("my_account_login_blocked"), 1);
    EXPECT_EQ(MY_ACCOUNT::INCORRECT_LOGIN_ATTEMPTS, 0);

    machine().skip_time(std::chrono::seconds(294));
    frames(1);
    EXPECT_TRUE(MY_ACCOUNT::login_blocked());
    EXPECT_EQ(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED_TIMER, 6);
    machine().skip_time(std::chrono::seconds(6));
    frames(1);
    EXPECT_FALSE(SaveDataManager::MY_ACCOUNT_LOGIN_BLOCKED);
    EXPECT_EQ(preferences().get_int("my_account_login_blocked"), 0);
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("wrong-")));
}

} // namespace
} // namespace zuv
