#pragma once

#include "server/database/database.h"

#include <string>

namespace zuv::server {

/// The operator's changes, made straight in the database. Each returns false with a reason when it cannot.
bool make_administrator(Database& database, const std::string& display_name, std::string& reason);
bool block_player(Database& database, const std::string& display_name, std::string& reason);
bool change_setting(Database& database, const std::string& key, const std::string& value, std::string& reason);

} // namespace zuv::server
