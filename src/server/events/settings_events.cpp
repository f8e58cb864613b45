/*
 * Answers with the settings that the game may see, by laying the stored rows over the table of
 * known settings and giving each value its JSON type.
 */
#include "protocol/keys.h"
#include "server/community/title.h"
#include "server/events/event_table.h"
#include "server/settings/settings_table.h"

#include <nlohmann/json.hpp>

#include <map>

namespace zuv::server {

namespace key = protocol::key;

nlohmann::ordered_json remote_settings(Event_Context& event) {
    std::map<std::string, std::string> stored;
    std::string name;
    std::string value;
    soci::statement rows =
        (event.context.sql.prepare << "SELECT key, value FROM settings", soci::into(name), soci::into(value));
    rows.execute();
    while (rows.fetch()) {
        stored[name] = value;
    }
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    // The loop runs over the known settings, so a stored row with an unknown key never reaches the
    // game.
    for (const Setting& each : all_settings()) {
        if (!each.shown) {
            continue;
        }
        const auto found = stored.find(std::string(each.key));
        // A stored value wins; a setting without a row keeps its initial value.
        const std::string text = found == stored.end() ? std::string(each.initial) : found->second;
        auto& out = settings[std::string(each.key)];
        switch (each.kind) {
        // Values are stored as text. `std::stoll` and `std::stod` throw when the text does not
        // start with a number, which would fail the whole answer.
        case SETTING_KIND::integer:
            out = std::stoll(text);
            break;
        case SETTING_KIND::number:
            out = std::stod(text);
            break;
        case SETTING_KIND::flag:
            // Only the exact text "1" is true; "true" or "01" gives false.
            out = text == "1";
            break;
        case SETTING_KIND::text:
            out = text;
            break;
        }
    }
    // The setting is the holder's touches a day; the game is told what is left of today's.
    settings[std::string(setting::title_touches)] = touches_left_today(event.context.sql, event.context.now_ms);
    return {{key::remote_variables, settings}};
}

} // namespace zuv::server
