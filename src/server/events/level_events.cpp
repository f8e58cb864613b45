/*
 * Answers how many live levels the tally holds and how many undeleted levels already carry a given
 * name.
 */
#include "protocol/keys.h"
#include "server/accounts/names.h"
#include "server/community/tallies.h"
#include "server/events/event_table.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace key = protocol::key;

nlohmann::ordered_json level_count(Event_Context& event) {
    return {{key::num_levels_answer, tally_value(event.context.sql, tally::live_levels)}};
}

nlohmann::ordered_json check_level_name(Event_Context& event) {
    // The column is compared with the name_key form, so the request's name must go through that
    // function first; raw text could miss a match.
    const std::string name_key_text = name_key(text_field(event.attributes, key::level_name));
    int count = 0;
    event.context.sql << "SELECT COUNT(*) FROM levels WHERE name_key = :k AND deleted = 0", soci::use(name_key_text),
        soci::into(count);
    return {{key::number_levels_with_name, count}};
}

} // namespace zuv::server
