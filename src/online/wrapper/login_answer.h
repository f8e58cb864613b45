#pragma once

#include "online/service/reply.h"

#include <optional>
#include <string>

/// What an authentication or registration answer says about who is now logged in.
namespace zuv::GameServiceManager {

/// Who is logged in now, as an authentication answer gives it.
struct Login {
    std::string display_name;
    std::string user_id;
    std::string token;
};

/// An answer without its id or a token is no login.
std::optional<Login> login_of(const Reply& reply);

/// An answer that says it succeeded but gives no login reads as a failure, with an errors text to say so.
Reply as_failure(Reply reply);

} // namespace zuv::GameServiceManager
