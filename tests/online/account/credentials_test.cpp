#include "account_fixture.h"
#include "core/status/current_popup.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "online/account/credentials.h"
#include "popups/text_entry/text_entry.h"
#include "state/files/cipher.h"
#include "state/store/account.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using testing::HasSubstr;
using testing::Not;

std::string account_file_text() {
    std::ifstream file(platform().data_folder() / "playerName.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class Credentials : public AccountTest {
protected:
    ~Credentials() override {
        GameServiceManager::username_public.clear();
        SaveDataManager::set_my_account_password("");
    }

    /// Sends the change and waits for the answers: the user name's, then the password's.
    void send(bool change_password, const std::string& password, const std::string& user_name) {
        GameServiceManager::SET_MY_ACCOUNT_USERNAME_AND_PASSWORDS(change_password, password, user_name);
        frames(120);
    }

    void expect_not_logged(const std::string& secret) const {
        EXPECT_THAT(log.text(), Not(HasSubstr(secret))) << "the log holds " << secret;
    }
};

// A player registered with a display name alone chooses a user name and password: the account file holds the user
// name, the password is kept sealed, and the account opens with them from another device.
TEST_F(Credentials, ChosenUserNameAndPasswordOpenTheAccount) {
    register_player("device-ann", "Ann", "Ann");
    send(false, "secret12", "annie1");

    EXPECT_EQ(GameServiceManager::username_public, "annie1");
    EXPECT_EQ(EncryptionHelper::Decrypt(account_file_text()), "annie1");
    EXPECT_EQ(SaveDataManager::MY_ACCOUNT_PASSWORD, "secret12");
    const std::string stored = preferences().get_text("my_account_password");
    EXPECT_FALSE(stored.empty());
    EXPECT_THAT(stored, Not(HasSubstr("secret12")));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
    EXPECT_TRUE(log_in("annie1", "secret12").ok());
    expect_not_logged("secret12");
    expect_not_logged("annie1");
}

// A user name that another player has is refused: the player is asked for another, and closing the message brings
// the entry back. Nothing is stored.
TEST_F(Credentials, ATakenUserNameAsksForAnother) {
    register_player("device-ann", "Ann", "annie1");
    register_player("device-bob", "Bob", "Bob");
    send(false, "secret12", "ANNIE1");

    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
    EXPECT_EQ(GameServiceManager::username_public, "");
    EXPECT_EQ(SaveDataManager::MY_ACCOUNT_PASSWORD, "");
    EXPECT_FALSE(std::filesystem::exists(platform().data_folder() / "playerName.txt"));
    ASSERT_TRUE(press("beside"));
    frames(40);
    EXPECT_EQ(current_popup, POPUP_TYPE::EDITOR_add_level_name);
    EXPECT_EQ(add_level_name_type, static_cast<int>(TextEntry::new_credentials));
    expect_not_logged("secret12");
}

// A password change keeps the user name. One that the service refuses leaves the stored password as it was, and the
// player is told.
TEST_F(Credentials, APasswordChangeIsKeptOnlyOnceTheServiceHasIt) {
    register_player("device-ann", "Ann", "annie1", "first123");
    SaveDataManager::set_my_account_password("first123");
    GameServiceManager::username_public = "annie1";
    const struct {
        std::string password;
        bool accepted;
    } cases[] = {{"abc", false}, {"second45", true}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.password);
        send(true, one.password, "ignored");
        EXPECT_EQ(SaveDataManager::MY_ACCOUNT_PASSWORD, one.accepted ? one.password : "first123");
        EXPECT_EQ(current_popup, one.accepted ? POPUP_TYPE::EMPTY : POPUP_TYPE::NOTIFICATION);
        EXPECT_EQ(GameServiceManager::username_public, "annie1");
        clear_pop_ups();
    }
    EXPECT_FALSE(log_in("annie1", "first123").ok());
    EXPECT_TRUE(log_in("annie1", "second45").ok());
    expect_not_logged("second45");
    expect_not_logged("first123");
}

// A change that the service refuses says so, since trying again would fail alike; only one that had no answer blames
// the connection.
TEST_F(Credentials, ARefusedChangeIsToldApartFromALostConnection) {
    register_player("device-ann", "Ann", "Ann");
    const struct {
        std::string user_name;
        bool reachable;
        std::string title;
        std::string details;
    } cases[] = {
        {"ann\\bob", true, "!", Text_Data::SETUP_change_refused},
        {"annie1", false, Text_Data::POPUPS_connection_error, Text_Data::POPUPS_connection_error_details_1},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.user_name);
        if (!one.reachable) {
            service_client().use_address("http://127.0.0.1:1");
        }
        send(false, "secret12", one.user_name);
        EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
        const std::vector<std::string> shown = texts_on_screen();
        EXPECT_THAT(shown, testing::Contains(one.title));
        EXPECT_THAT(shown, testing::Contains(one.details));
        EXPECT_EQ(GameServiceManager::username_public, "");
        clear_pop_ups();
    }
}

// An accepted user name is written down even when the password that follows is refused.
TEST_F(Credentials, AnAcceptedUserNameStaysWhenThePasswordIsRefused) {
    register_player("device-ann", "Ann", "Ann");
    send(false, "abc", "annie1");
    EXPECT_EQ(GameServiceManager::username_public, "annie1");
    EXPECT_EQ(EncryptionHelper::Decrypt(account_file_text()), "annie1");
    EXPECT_EQ(SaveDataManager::MY_ACCOUNT_PASSWORD, "");
    EXPECT_EQ(current_popup, POPUP_TYPE::NOTIFICATION);
}

} // namespace
} // namespace zuv
