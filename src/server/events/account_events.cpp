#include "protocol/keys.h"
#include "server/accounts/authentication.h"
#include "server/accounts/secrets.h"
#include "server/events/event_table.h"
#include "server/service.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace key = protocol::key;

nlohmann::ordered_json set_password(Event_Context& event) {
    // The scrambled copy of the password that the game sends beside it is reversible, so it is never read.
    const std::string& password = text_field(event.attributes, key::new_password);
    integer_field(event.attributes, key::change_password);
    if (password.size() < shortest_password || password.size() > longest_password) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(key::new_password), "INVALID");
    }
    const std::string hash = hash_password(password);
    auto& sql = event.context.sql;
    Write_Transaction transaction(sql, event.context.service.database().kind());
    sql << "UPDATE players SET password_hash = :h WHERE id = :p", soci::use(hash), soci::use(event.caller.player);
    transaction.commit();
    return nlohmann::ordered_json::object();
}

} // namespace zuv::server
