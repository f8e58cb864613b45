#pragma once

#include "server/database/database.h"
#include "server/events/event_table.h"

#include <soci/soci.h>

#include <cstdint>
#include <string_view>

/// Steps that the community's events share.
namespace zuv::server {

/// A stored level that the request names; a refusal when there is none.
std::int64_t named_level(Event_Context& event, std::string_view field);

/// A transaction of the event's session that writes.
Write_Transaction write_transaction(Event_Context& event);

/// The rows that the statement's last run changed.
int affected(soci::statement& statement);

} // namespace zuv::server
