#pragma once

#include "server/context.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>

namespace zuv::server {

struct Event_Context {
    Context& context;
    const Caller& caller;
    const nlohmann::ordered_json& attributes;
};

enum class EVENT_RIGHT {
    reader,        ///< Any login, blocked ones too.
    writer,        ///< Any login that is not blocked.
    named,         ///< A registered player.
    administrator, ///< An administrator.
};

using Event_Handler = nlohmann::ordered_json (*)(Event_Context&);

struct Event_Entry {
    std::string_view code;
    EVENT_RIGHT right;
    Event_Handler handler;
};

/// Every event that the service answers.
std::span<const Event_Entry> event_table();

/// A log-event request: checks the caller's right and answers the script data.
Response log_event(Context& context);

// The handlers, by topic
nlohmann::ordered_json set_password(Event_Context& event);
nlohmann::ordered_json remote_settings(Event_Context& event);
nlohmann::ordered_json level_count(Event_Context& event);
nlohmann::ordered_json check_level_name(Event_Context& event);

nlohmann::ordered_json cloud_increment(Event_Context& event);
nlohmann::ordered_json cloud_count(Event_Context& event);
nlohmann::ordered_json cloud_upload_results(Event_Context& event);
nlohmann::ordered_json cloud_upload_unlocked(Event_Context& event);
nlohmann::ordered_json cloud_upload_offline(Event_Context& event);
nlohmann::ordered_json cloud_upload_general(Event_Context& event);
nlohmann::ordered_json cloud_upload_one_unlocked(Event_Context& event);
nlohmann::ordered_json cloud_activate(Event_Context& event);
nlohmann::ordered_json cloud_download(Event_Context& event);

} // namespace zuv::server
