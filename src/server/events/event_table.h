/*
 * Declares the contract between the event dispatcher and its handlers. log_event builds an
 * Event_Context for one request, and the handler of the matching Event_Entry reads its input from
 * there and returns the JSON that becomes the script data. Handlers share one signature so that
 * the table can hold them as plain function pointers. A new event needs a protocol code, a handler
 * declared here and a row in the table, whose right is checked before the handler is called.
 */
#pragma once

#include "server/context.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>

namespace zuv::server {

// Lives on the stack of log_event for one handler call. Its first three members are references, so
// a handler must not keep it or them beyond its return.
struct Event_Context {
    Context& context;
    const Caller& caller;
    // An object even when the request sent none, in which case it is empty; single fields may
    // still be missing or of the wrong type.
    const nlohmann::ordered_json& attributes;
    // The code of the matched table row, which lets one handler serve several events, as
    // top_levels_section does.
    std::string_view code;
};

enum class EVENT_RIGHT {
    reader,        ///< Any login, blocked ones too.
    writer,        ///< Any login that is not blocked.
    named,         ///< A registered player.
    administrator, ///< An administrator.
};

using Event_Handler = nlohmann::ordered_json (*)(Event_Context&);

// log_event checks right before it calls handler. A handler open to reader must therefore do its
// own check for a stricter part, as search_all does for reported levels.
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

nlohmann::ordered_json new_levels(Event_Context& event);
nlohmann::ordered_json promoted_levels(Event_Context& event);
// Picks its difficulty band from event.code; called under a code that it does not list, it throws
// UNKNOWN_EVENT.
nlohmann::ordered_json top_levels_section(Event_Context& event);
nlohmann::ordered_json trending_levels(Event_Context& event);
nlohmann::ordered_json new_pro_levels(Event_Context& event);
nlohmann::ordered_json top_players_section(Event_Context& event);
nlohmann::ordered_json my_player_info(Event_Context& event);
nlohmann::ordered_json top_creators_section(Event_Context& event);
nlohmann::ordered_json following_creators(Event_Context& event);
nlohmann::ordered_json check_creator_exists(Event_Context& event);
nlohmann::ordered_json search_level_name(Event_Context& event);
nlohmann::ordered_json search_creator_name(Event_Context& event);
nlohmann::ordered_json search_reported(Event_Context& event);
nlohmann::ordered_json search_all(Event_Context& event);
nlohmann::ordered_json speedrun_data(Event_Context& event);
nlohmann::ordered_json first_to_finish_data(Event_Context& event);
nlohmann::ordered_json speedrun_levels(Event_Context& event);
nlohmann::ordered_json first_to_finish_levels(Event_Context& event);
nlohmann::ordered_json collection_levels(Event_Context& event);
nlohmann::ordered_json touched_levels_section(Event_Context& event);
nlohmann::ordered_json new_uploads(Event_Context& event);

nlohmann::ordered_json rate_level(Event_Context& event);
nlohmann::ordered_json times_played(Event_Context& event);
nlohmann::ordered_json times_started(Event_Context& event);
nlohmann::ordered_json level_result(Event_Context& event);
nlohmann::ordered_json report_level(Event_Context& event);
nlohmann::ordered_json set_reaction(Event_Context& event);
nlohmann::ordered_json follow_creator(Event_Context& event);
nlohmann::ordered_json delete_level(Event_Context& event);
nlohmann::ordered_json level_not_offensive(Event_Context& event);
nlohmann::ordered_json set_focus_status(Event_Context& event);
nlohmann::ordered_json update_creator_quality(Event_Context& event);
nlohmann::ordered_json update_colour(Event_Context& event);
nlohmann::ordered_json creator_count(Event_Context& event);
nlohmann::ordered_json set_verified_value(Event_Context& event);
nlohmann::ordered_json promotion_count(Event_Context& event);
nlohmann::ordered_json promote_level(Event_Context& event);
nlohmann::ordered_json buy_title(Event_Context& event);
nlohmann::ordered_json touch_level(Event_Context& event);
nlohmann::ordered_json competition_index(Event_Context& event);
nlohmann::ordered_json uncollected_deltas(Event_Context& event);
nlohmann::ordered_json update_speedrun(Event_Context& event);
nlohmann::ordered_json update_first_to_finish(Event_Context& event);

} // namespace zuv::server
