#pragma once

#include <string>

namespace zuv::server {

/// "postgresql://USER:PASSWORD@HOST:PORT/NAME?KEY=VALUE&..." in the keyword form that the database library passes on
/// intact: the parts percent-decoded, each value quoted, the parameters (such as sslmode) kept. Throws
/// std::runtime_error for a parameter name that is not a plain keyword.
std::string postgresql_keywords(const std::string& address);

} // namespace zuv::server
