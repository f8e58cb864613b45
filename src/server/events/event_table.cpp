/*
 * Routes a log-event request to the handler for its event code. A constant table pairs each code
 * with the right it needs and a handler function; log_event authenticates the caller, reads the
 * code and attributes from the body, finds the table row, checks the right and then runs the
 * handler. What the handler returns is answered as JSON under the script_data key, and the
 * refusals made here leave as a Request_Error. The right is tested before the handler runs, so a
 * handler can rely on the one its row names.
 */
#include "server/events/event_table.h"

#include "protocol/events.h"
#include "protocol/requests.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace event = protocol::event;
namespace request = protocol::request;

namespace {

// A code is matched by a linear scan that stops at the first hit, so a second row with the same
// code would not be reached. Rows may share a handler: the six top_levels codes lead to
// top_levels_section, which tells them apart by the code passed in Event_Context.
constexpr Event_Entry events[] = {
    {event::set_password, EVENT_RIGHT::named, set_password},
    {event::remote_settings, EVENT_RIGHT::reader, remote_settings},
    {event::level_count, EVENT_RIGHT::reader, level_count},
    {event::check_level_name, EVENT_RIGHT::reader, check_level_name},
    // A player's own cloud save is not community data: a blocked account keeps it.
    {event::cloud_upload_increment, EVENT_RIGHT::reader, cloud_increment},
    {event::cloud_num_online_completed, EVENT_RIGHT::reader, cloud_count},
    {event::cloud_upload_online_completed, EVENT_RIGHT::reader, cloud_upload_results},
    {event::cloud_upload_online_unlocked, EVENT_RIGHT::reader, cloud_upload_unlocked},
    {event::cloud_upload_offline_completed, EVENT_RIGHT::reader, cloud_upload_offline},
    {event::cloud_upload_general_data, EVENT_RIGHT::reader, cloud_upload_general},
    {event::cloud_upload_individual_unlocked, EVENT_RIGHT::reader, cloud_upload_one_unlocked},
    {event::cloud_set_to_activated, EVENT_RIGHT::reader, cloud_activate},
    {event::cloud_download, EVENT_RIGHT::reader, cloud_download},
    {event::new_levels, EVENT_RIGHT::reader, new_levels},
    {event::promoted_levels, EVENT_RIGHT::reader, promoted_levels},
    {event::top_levels_auto, EVENT_RIGHT::reader, top_levels_section},
    {event::top_levels, EVENT_RIGHT::reader, top_levels_section},
    {event::top_levels_medium, EVENT_RIGHT::reader, top_levels_section},
    {event::top_levels_hard, EVENT_RIGHT::reader, top_levels_section},
    {event::top_levels_harder, EVENT_RIGHT::reader, top_levels_section},
    {event::top_levels_extreme, EVENT_RIGHT::reader, top_levels_section},
    {event::trending_levels, EVENT_RIGHT::reader, trending_levels},
    {event::top_players, EVENT_RIGHT::reader, top_players_section},
    {event::my_player_info, EVENT_RIGHT::reader, my_player_info},
    {event::new_pro_levels, EVENT_RIGHT::reader, new_pro_levels},
    {event::top_creators, EVENT_RIGHT::reader, top_creators_section},
    {event::following_creators, EVENT_RIGHT::reader, following_creators},
    {event::search_level_name, EVENT_RIGHT::reader, search_level_name},
    {event::search_creator_name, EVENT_RIGHT::reader, search_creator_name},
    {event::search_reported, EVENT_RIGHT::administrator, search_reported},
    {event::check_creator_exists, EVENT_RIGHT::reader, check_creator_exists},
    {event::search_all, EVENT_RIGHT::reader, search_all},
    {event::speedrun_data, EVENT_RIGHT::reader, speedrun_data},
    {event::speedrun_levels, EVENT_RIGHT::reader, speedrun_levels},
    {event::first_to_finish_data, EVENT_RIGHT::reader, first_to_finish_data},
    {event::first_to_finish_levels, EVENT_RIGHT::reader, first_to_finish_levels},
    {event::collection_levels, EVENT_RIGHT::reader, collection_levels},
    {event::touched_levels, EVENT_RIGHT::reader, touched_levels_section},
    {event::new_uploads, EVENT_RIGHT::reader, new_uploads},
    {event::rate, EVENT_RIGHT::writer, rate_level},
    {event::promote, EVENT_RIGHT::writer, promote_level},
    {event::set_touched, EVENT_RIGHT::writer, touch_level},
    {event::set_title_holder, EVENT_RIGHT::named, buy_title},
    {event::follow, EVENT_RIGHT::writer, follow_creator},
    {event::times_played, EVENT_RIGHT::writer, times_played},
    {event::update_level_data, EVENT_RIGHT::reader, level_result},
    {event::times_started, EVENT_RIGHT::writer, times_started},
    {event::report_level, EVENT_RIGHT::writer, report_level},
    {event::set_reaction, EVENT_RIGHT::writer, set_reaction},
    // A level's owner may take it down even while blocked; the handler checks who owns it.
    {event::delete_level, EVENT_RIGHT::reader, delete_level},
    {event::level_ok, EVENT_RIGHT::administrator, level_not_offensive},
    {event::update_creator_quality, EVENT_RIGHT::writer, update_creator_quality},
    {event::creator_count, EVENT_RIGHT::reader, creator_count},
    {event::set_focus_status, EVENT_RIGHT::administrator, set_focus_status},
    {event::update_my_colour, EVENT_RIGHT::writer, update_colour},
    {event::promoted_count, EVENT_RIGHT::reader, promotion_count},
    {event::competition_index, EVENT_RIGHT::reader, competition_index},
    {event::uncollected_deltas, EVENT_RIGHT::reader, uncollected_deltas},
    {event::update_speedrun, EVENT_RIGHT::writer, update_speedrun},
    {event::update_first_to_finish, EVENT_RIGHT::writer, update_first_to_finish},
    {event::set_verified_value, EVENT_RIGHT::administrator, set_verified_value},
};

// Returns when the caller may go on and throws a forbidden error otherwise. The rights are not a
// ladder: each tests at most one flag of the caller, so named looks at caller.named and does not
// consult caller.blocked. A new right needs its own case, since a value without one would reach
// the end without a throw.
void check_right(EVENT_RIGHT right, const Caller& caller) {
    switch (right) {
    case EVENT_RIGHT::reader:
        return;
    case EVENT_RIGHT::writer:
        if (caller.blocked) {
            throw Request_Error(HTTP_STATUS::forbidden, "authentication", "BLOCKED");
        }
        return;
    case EVENT_RIGHT::named:
        if (!caller.named) {
            throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_REGISTERED");
        }
        return;
    case EVENT_RIGHT::administrator:
        if (!caller.admin) {
            throw Request_Error(HTTP_STATUS::forbidden, "authentication", "NOT_ADMINISTRATOR");
        }
        return;
    }
}

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it.
std::span<const Event_Entry> event_table() {
    return events;
}

// The right is looked at after a row matches, so a blocked caller who sends an unknown code gets
// UNKNOWN_EVENT rather than BLOCKED.
Response log_event(Context& context) {
    const Caller caller = authenticate(context);
    const std::string& code = text_field(context.body, request::event_key);
    const auto attributes = context.body.find(request::attributes);
    // Stands in when the request has no attributes, so that handlers can look up fields without
    // first asking whether the object exists. Being static and const, it is built once and shared
    // by requests.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    // Absent attributes are accepted, but a value of another type is refused, JSON null included,
    // since handlers look fields up by name.
    if (attributes != context.body.end() && !attributes->is_object()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::attributes), "REQUIRED_OBJECT");
    }
    for (const Event_Entry& entry : events) {
        if (entry.code == code) {
            check_right(entry.right, caller);
            // The code comes from the table row, not from the request text. The context refers to
            // caller, a local of this function that outlives the handler call.
            Event_Context event{context, caller, attributes == context.body.end() ? none : *attributes, entry.code};
            return json_answer({{request::script_data, entry.handler(event)}});
        }
    }
    throw Request_Error(HTTP_STATUS::bad_request, std::string(request::event_key), "UNKNOWN_EVENT");
}

} // namespace zuv::server
