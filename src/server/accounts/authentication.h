#pragma once

#include "server/context.h"

namespace zuv::server {

/// The four account requests that are not log events.
Response device_authentication(Context& context);
Response password_authentication(Context& context);
Response registration(Context& context);
Response change_user_name(Context& context);

/// The pushed messages of the caller's login after a given number; an ended login still reads its own.
Response pushed_messages(Context& context);
/// Leaves a message for every login of a player on one device.
void push_message(soci::session& sql, std::int64_t player, std::int64_t device, std::string_view kind,
                  const std::string& data_json, std::int64_t now_ms);

/// The lowest and highest length of a password that is not empty.
inline constexpr std::size_t shortest_password = 6;
inline constexpr std::size_t longest_password = 128;

} // namespace zuv::server
