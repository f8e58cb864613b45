/*
 * Restarts the store on one folder under different values of `ACCOUNT_SERVICE` and checks what
 * each start reads back into the account globals. A restart is a new `SavedGame` on the same path,
 * so the service must be set before that object is made. The service is itself a global that
 * outlives a test, which is why both tests clear it at the end.
 */
#include "state/files/save_files.h"
#include "state/saved_game.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/service_keys.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

// A copy of the account globals, needed because the next start overwrites them.
struct Account {
    std::string password;
    std::string device_id;
    std::string device_secret;
    int increment = 0;
    AccountState state = AccountState::undetermined;

    // Compares member by member, so one `EXPECT_EQ` covers the password, both device values, the
    // increment and the state.
    bool operator==(const Account&) const = default;
};

/// Starts the store for one service and reads its account.
Account start_at(const std::filesystem::path& folder, const std::string& service) {
    ACCOUNT_SERVICE = service;
    const SavedGame game(folder);
    // The globals are copied into the result before `game` is destroyed.
    return {MY_ACCOUNT_PASSWORD, MY_DEVICE_ID, MY_DEVICE_SECRET, CLOUD_SAVE_increment_of_last_upload_local,
            my_account_state};
}

TEST(ServiceAccounts, EachServiceKeepsItsOwnAccountAndNoneIsForgotten) {
    const TemporaryFolder folder;
    const Account fresh = start_at(folder.path(), "");
    // A start on an empty folder already provides an id and a secret, and the later checks depend
    // on both being there.
    EXPECT_EQ(fresh.device_id.size(), 32U);
    EXPECT_EQ(fresh.device_secret.size(), 64U);
    {
        SavedGame game(folder.path());
        set_my_account_password("own-password");
        set_increment_last_cloud_save_uploaded(3);
        my_account_state = AccountState::has_password;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
        game.frames(2);
    }
    const Account own = start_at(folder.path(), "");
    // The id and secret must still be those of the first start, while the password, increment and
    // state are the ones set in between.
    EXPECT_EQ(own, (Account{"own-password", fresh.device_id, fresh.device_secret, 3, AccountState::has_password}));

    // Another service learns none of it: a new device, no password, no increment.
    const Account other = start_at(folder.path(), "https://community.example:8750");
    EXPECT_TRUE(other.password.empty());
    EXPECT_EQ(other.increment, 0);
    EXPECT_EQ(other.state, AccountState::undetermined);
    EXPECT_NE(other.device_id, own.device_id);
    EXPECT_NE(other.device_secret, own.device_secret);
    // A second start gives the same device values, so they were stored when first made and not
    // drawn again at each start.
    EXPECT_EQ(start_at(folder.path(), "https://community.example:8750"), other);

    // Returning to the first service brings back its whole account, so the starts at the other one
    // overwrote nothing.
    EXPECT_EQ(start_at(folder.path(), ""), own);
    // Wrong log-ins at the other service block only the log-in there.
    {
        // Set before the store starts, so that the block is recorded for this service and not for
        // the one used last.
        ACCOUNT_SERVICE = "https://community.example:8750";
        const SavedGame game(folder.path());
        change_login_blocked_state(true);
    }
    start_at(folder.path(), "");
    EXPECT_FALSE(MY_ACCOUNT_LOGIN_BLOCKED);
    start_at(folder.path(), "https://community.example:8750");
    EXPECT_TRUE(MY_ACCOUNT_LOGIN_BLOCKED);
    // Neither the secret nor the password stands in the clear in the preferences.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        const std::string text = file_text(entry.path());
        EXPECT_EQ(text.find(own.device_secret), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("own-password"), std::string::npos) << entry.path();
        // The other service's address must not be readable in the contents of a stored file
        // either.
        EXPECT_EQ(text.find("community.example"), std::string::npos) << entry.path();
    }
    ACCOUNT_SERVICE.clear();
}

// The empty service keeps the plain file name. Another service gets a part that begins with `@`
// between stem and extension, which differs from service to service and does not show the address.
TEST(ServiceAccounts, EachServiceHasItsOwnAccountFile) {
    ACCOUNT_SERVICE.clear();
    EXPECT_EQ(per_service_file("playerName.txt"), "playerName.txt");
    ACCOUNT_SERVICE = "https://community.example:8750";
    const std::string elsewhere = per_service_file("playerName.txt");
    EXPECT_TRUE(elsewhere.starts_with("playerName@")) << elsewhere;
    EXPECT_TRUE(elsewhere.ends_with(".txt")) << elsewhere;
    EXPECT_EQ(elsewhere.find("community"), std::string::npos);
    ACCOUNT_SERVICE = "https://other.example";
    EXPECT_NE(per_service_file("playerName.txt"), elsewhere);
    ACCOUNT_SERVICE.clear();
}

} // namespace
} // namespace zuv
