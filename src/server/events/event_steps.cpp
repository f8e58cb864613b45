/*
 * Give the event handlers their shared steps: finding the level that a request names, opening a
 * write transaction that suits the database's kind, and counting the rows a statement changed.
 */
#include "server/events/event_steps.h"

#include "server/community/level_records.h"
#include "server/service.h"

#include <string>

namespace zuv::server {

std::int64_t named_level(Event_Context& event, std::string_view field) {
    const std::string& upload_id = text_field(event.attributes, field);
    const std::int64_t id = level_id(event.context.sql, upload_id);
    // level_id answers 0 for an unknown upload id, so callers can rely on a non-zero id.
    if (id == 0) {
        throw Request_Error(HTTP_STATUS::not_found, std::string(field), "UNKNOWN_LEVEL");
    }
    return id;
}

Write_Transaction write_transaction(Event_Context& event) {
    return Write_Transaction(event.context.sql, event.context.service.database().kind());
}

int affected(soci::statement& statement) {
    return static_cast<int>(statement.get_affected_rows());
}

} // namespace zuv::server
