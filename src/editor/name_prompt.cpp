#include "editor/name_prompt.h"

#include "editor/level_options.h"
#include "engine/text/utf8.h"
#include "engine/unconnected.h"
#include "online/account/credentials.h"
#include "online/account/my_account.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "state/store/account.h"
#include "ui/texts/text_data.h"

#include <algorithm>

namespace zuv::LevelNamePrompt {

namespace {

/// Nothing typed outlives what it was typed for.
void forget_texts() {
    current_text.clear();
    current_username.clear();
}

} // namespace

std::string strip_forbidden(std::string_view typed) {
    std::string stripped(typed);
    for (const char forbidden : forbidden_characters) {
        std::erase(stripped, forbidden);
    }
    return stripped;
}

void Show() {
    forget_texts();
}

void OnTextEntryUpdated(std::string_view text) {
    current_text = strip_forbidden(text);
}

void OnTextEntryUpdated_username(std::string_view text) {
    current_username = strip_forbidden(text);
}

int character_count_text_1() {
    return count_characters(current_text);
}

int character_count_text_2() {
    return count_characters(current_username);
}

const std::string& username() {
    return current_username;
}

Credentials credentials_to_send(bool change_password) {
    return {.change_password = change_password,
            .password = current_text,
            .user_name = change_password ? GameServiceManager::username_public : current_username};
}

void OnConfirmPressed(bool useName) {
    if (useName) {
        // The name is only ever a name: drawn as it stands and stored inside the level's record.
        LevelEditorLevelGenerator::SetCurrentLevelName(current_text);
    }
    forget_texts();
}

void on_confirm_username() {
    // The account flow reads the password of the latest attempt; the login keeps it once the service accepts it.
    MY_ACCOUNT::TEMP_PASSWORD = current_text;
    GameServiceManager::LogPlayerIn_as_this_player(current_username, current_text);
    forget_texts();
}

void on_confirm_username_and_password(bool change_password) {
    const Credentials sent = credentials_to_send(change_password);
    GameServiceManager::SET_MY_ACCOUNT_USERNAME_AND_PASSWORDS(sent.change_password, sent.password, sent.user_name);
    MY_ACCOUNT::TEMP_PASSWORD = sent.password;
    forget_texts();
}

void check_old_password() {
    const bool matches = current_text == SaveDataManager::MY_ACCOUNT_PASSWORD;
    forget_texts();
    if (matches) {
        // The password change's next step: the entry for the new one.
        MY_ACCOUNT::CHANGE_PASSWORD(3);
    } else {
        POP_UP_generic::notifications("!", Text_Data::SETUP_incorrct_password_email_support,
                                      POP_UP_generic::Message::entry_rejected);
    }
}

void OnCancelPressed() {
    forget_texts();
}

} // namespace zuv::LevelNamePrompt
