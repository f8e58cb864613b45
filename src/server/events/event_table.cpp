#include "server/events/event_table.h"

#include "protocol/events.h"
#include "protocol/requests.h"

#include <nlohmann/json.hpp>

namespace zuv::server {

namespace event = protocol::event;
namespace request = protocol::request;

namespace {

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
};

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

std::span<const Event_Entry> event_table() {
    return events;
}

Response log_event(Context& context) {
    const Caller caller = authenticate(context);
    const std::string& code = text_field(context.body, request::event_key);
    const auto attributes = context.body.find(request::attributes);
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    if (attributes != context.body.end() && !attributes->is_object()) {
        throw Request_Error(HTTP_STATUS::bad_request, std::string(request::attributes), "REQUIRED_OBJECT");
    }
    for (const Event_Entry& entry : events) {
        if (entry.code == code) {
            check_right(entry.right, caller);
            Event_Context event{context, caller, attributes == context.body.end() ? none : *attributes};
            return json_answer({{request::script_data, entry.handler(event)}});
        }
    }
    throw Request_Error(HTTP_STATUS::bad_request, std::string(request::event_key), "UNKNOWN_EVENT");
}

} // namespace zuv::server
