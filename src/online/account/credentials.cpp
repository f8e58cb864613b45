#include "online/account/credentials.h"

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "menu/main_menu.h"
#include "online/cloud/cloud_save.h"
#include "online/service/reply.h"
#include "popups/messages/notifications.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "protocol/requests.h"
#include "state/files/cipher.h"
#include "state/store/account.h"
#include "state/store/service_keys.h"
#include "state/store/settings.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/info_banner.h"

#include <spdlog/spdlog.h>

namespace zuv::GameServiceManager {

namespace {

static_assert(std::string_view(SET_MY_ACCOUNT_PASSWORD_GS) == protocol::event::set_password);

constexpr char user_name_file[] = "playerName.txt";

/// The player learns that the account did not change: for want of an answer, or because the service refused it, which
/// trying again will not mend. The reason goes to the log alone.
void show_refusal(const Reply& reply) {
    if (reply.errors.text("error") == "timeout") {
        POP_UP_generic::notifications(Text_Data::POPUPS_connection_error, Text_Data::POPUPS_connection_error_details_1,
                                      POP_UP_generic::Message::connection_error);
    } else {
        POP_UP_generic::notifications("!", Text_Data::SETUP_change_refused, POP_UP_generic::Message::entry_rejected);
    }
}

void password_stored_at_the_service(const std::string& new_password) {
    CLOUD_SAVE::check_if_last_upload_was_on_this_device();
    SaveDataManager::set_my_account_password(new_password);
    if (Main_menu* menu = Main_menu::find()) {
        menu->refresh_this_paddle(0, false);
    }
    if (SaveDataManager::STEAM_VERSION) {
        // The desktop edition reaches the entry from its first-start prompt, which closes with it.
        POP_UP_generic::close_pop_up();
        POP_UP_generic::close_pop_up();
        SaveDataManager::set_first_time_played(1);
    }
    if (INFO* info = INFO::find()) {
        info->hide_info();
    }
}

/// The account file that tells this device it has a named account, holding its user name enciphered.
void write_user_name_file(const std::string& username) {
    const auto path = platform().data_folder() / SaveDataManager::per_service_file(user_name_file);
    if (const std::error_code failure = replace_file(path, EncryptionHelper::Encrypt(username))) {
        spdlog::error("The account file cannot be written: {}", failure.message());
    }
}

} // namespace

void SET_MY_ACCOUNT_USERNAME_AND_PASSWORDS(bool change_password, const std::string& new_password,
                                           const std::string& username) {
    if (change_password) {
        save_password(true, new_password);
        return;
    }
    const Attributes fields{{std::string(protocol::request::user_name), username}};
    send_request(client_node(), protocol::request::change_user_name, fields,
                 [username, new_password](const Reply& reply) {
                     if (!reply.ok()) {
                         spdlog::info("USERNAME ERROR = {}", reply.errors_text);
                         if (reply.says(protocol::request::taken)) {
                             POP_UP_generic::notifications("!", Text_Data::EDITOR_add_different_user_name,
                                                           POP_UP_generic::Message::user_name_taken);
                         } else {
                             show_refusal(reply);
                         }
                         return;
                     }
                     write_user_name_file(username);
                     username_public = username;
                     save_password(false, new_password);
                 });
}

void save_password(bool change_password, const std::string& new_password) {
    // The scrambled copy that the wire carries beside the password could be turned back into it, and the service
    // never reads it: it goes empty.
    const Attributes attributes{
        {std::string(protocol::key::new_password), new_password},
        {std::string(protocol::key::encrypted_password), std::string()},
        {std::string(protocol::key::change_password), std::int64_t{change_password ? 1 : 0}},
    };
    send_event(client_node(), SET_MY_ACCOUNT_PASSWORD_GS, attributes, [new_password](const Reply& reply) {
        if (!reply.ok()) {
            spdlog::info("password error = {}", reply.errors_text);
            show_refusal(reply);
            return;
        }
        password_stored_at_the_service(new_password);
    });
}

} // namespace zuv::GameServiceManager
