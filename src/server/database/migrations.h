#pragma once

#include "server/database/database.h"

#include <filesystem>
#include <functional>

namespace zuv::server {

/// What a new database is filled with.
struct Seed {
    /// The community levels that the creator "Zuv" holds from the start; may be absent.
    std::filesystem::path community_levels;
    std::int64_t now_ms = 0;
};

/// Brings the database to the newest schema, each numbered step once, whichever process runs first.
/// Returns the number of steps that this call ran.
int migrate(Database& database, const Seed& seed);

} // namespace zuv::server
