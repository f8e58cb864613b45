#include "core/status/current_popup.h"
#include "online/parsers/parsers.h"
#include "online/parsers/section_parse.h"
#include "protocol/keys.h"

#include <fmt/format.h>

#include <charconv>

namespace zuv::GameServiceManager {

namespace key = protocol::key;

namespace {

/// The players' lists are wanted only where the player's own levels, the pause or the results are shown; elsewhere
/// a popular level's lists would be copied for nothing.
bool players_lists_wanted() {
    using POP_UP_generic::POPUP_TYPE;
    return MENUS::current_menu_sub == MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS ||
           POP_UP_generic::current_popup == POPUP_TYPE::WIN_SCREEN ||
           POP_UP_generic::current_popup == POPUP_TYPE::PAUSE;
}

std::optional<int> digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "dd-MM-yyyy" from the service's "yyyy-MM-ddTHH:mm:ss..." (the time may be left out).
std::optional<std::string> upload_date(std::string_view stamp) {
    if (stamp.size() < 10 || stamp[4] != '-' || stamp[7] != '-' || (stamp.size() > 10 && stamp[10] != 'T')) {
        return std::nullopt;
    }
    const auto year = digits(stamp.substr(0, 4));
    const auto month = digits(stamp.substr(5, 2));
    const auto day = digits(stamp.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    return fmt::format("{:02}-{:02}-{:04}", *day, *month, *year);
}

/// The players' list under `list_key` of the record's object `object_key`; one empty entry when it is not there.
template <typename Element, typename Read>
std::vector<Element> players_list(const ScriptData& data, std::string_view object_key, Read read) {
    if (const std::optional<ScriptData> object = data.record(object_key)) {
        if (auto list = read(*object)) {
            return std::move(*list);
        }
    }
    return {Element{}};
}

void read_upload_fields(const ScriptData& upload, LevelRecord& level) {
    static constexpr int LevelRecord::*contains[] = {
        &LevelRecord::contains1_bounce, &LevelRecord::contains2_zoom, &LevelRecord::contains3_explode,
        &LevelRecord::contains4_float,  &LevelRecord::contains5_warp, &LevelRecord::contains6_sticky,
        &LevelRecord::contains7_fade,
    };
    level.levelName = upload.text(key::upload_level_name).value_or("");
    level.uploadId = upload.text(key::upload_record_id).value_or("");
    for (std::size_t i = 0; i < std::size(contains); ++i) {
        level.*contains[i] = upload.int32(key::contains[i]).value_or(0);
    }
    level.upload_taps = upload.int32(key::upload_taps).value_or(level.upload_taps);
    level.upload_time = upload.number(key::upload_time).value_or(level.upload_time);
    level.creator_quality = upload.int32(key::creator_quality).value_or(0);
}

void read_players_lists(const ScriptData& data, LevelRecord& level) {
    const auto texts = [](std::string_view list_key) {
        return [list_key](const ScriptData& object) { return object.texts(list_key); };
    };
    const auto ints = [](std::string_view list_key) {
        return [list_key](const ScriptData& object) { return object.ints(list_key); };
    };
    if (!players_lists_wanted()) {
        level.players_completed = {std::string()};
        level.players_liked = {std::string()};
        level.players_time = level.players_taps = level.players_reactions = {0};
        return;
    }
    level.players_completed = players_list<std::string>(data, key::completed_by, texts(key::player_names));
    level.players_liked = players_list<std::string>(data, key::liked_by, texts(key::player_names));
    level.players_time = players_list<int>(data, key::time_completed, ints(key::time));
    level.players_taps = players_list<int>(data, key::taps_completed, ints(key::taps));
    level.players_reactions = players_list<int>(data, key::reactions, ints(key::emojis));
}

/// Each record stands alone: one that lacks the upload fields or a players' list has none, and borrows nothing
/// from the record before it.
std::optional<LevelRecord> read_level(const ScriptData& data, std::string_view& missing) {
    LevelRecord level;
    if (const std::optional<ScriptData> upload = data.record(key::uploaded_data)) {
        read_upload_fields(*upload, level);
    }
    level.creatorName = data.text(key::record_player_name).value_or("");
    level.entryId = data.text(key::record_id).value_or("");
    level.ratings = data.int32(key::ratings).value_or(0);
    level.times_completed = data.int32(key::times_played).value_or(0);
    level.quality = data.number(key::quality).value_or(0);
    level.times_started = data.int32(key::times_started).value_or(0);
    if (data.has(key::date)) {
        const std::optional<ScriptData> date = data.record(key::date);
        const std::optional<std::string> stamp = date ? date->text(key::date_value) : std::nullopt;
        const std::optional<std::string> shown = stamp ? upload_date(*stamp) : std::nullopt;
        if (!shown) {
            missing = key::date_value;
            return std::nullopt;
        }
        level.upload_date = *shown;
    }
    read_players_lists(data, level);
    level.num_retries = data.int32(key::num_times_retried).value_or(0);
    level.focus = data.int32(key::focus).value_or(0);
    level.tog = data.number(key::tog).has_value();
    level.verified = data.int32(key::verified).value_or(level.verified);
    level.reaction_mode = data.int32(key::reaction_mode).value_or(0);
    level.difficulty = data.number(key::difficulty).value_or(0);
    return level;
}

} // namespace

bool GetDataFromDataSet(Explore_Manager::LevelFamily family) {
    return parse_section(Explore_Manager::place_of(family).section, Explore_Manager::levels(family), read_level);
}

} // namespace zuv::GameServiceManager
