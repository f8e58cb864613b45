#pragma once

#include "server/database/migrations.h"

namespace zuv::server {

/// Every setting at its first value.
void fill_settings(soci::session& sql, DATABASE_KIND kind, const Seed& seed);
/// The creator "Zuv" and the community levels that it holds from the start.
void fill_community_levels(soci::session& sql, DATABASE_KIND kind, const Seed& seed);

/// The nine promotion slots, the house levels' targets and the first competition.
void fill_community_state(soci::session& sql, DATABASE_KIND kind, const Seed& seed);

/// The public name of the levels that come with the game.
inline constexpr std::string_view house_creator = "Zuv";

} // namespace zuv::server
