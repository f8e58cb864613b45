#include "core/status/current_popup.h"
#include "engine/platform/platform.h"
#include "online/parsers/parsers.h"
#include "online/parsers/section_parse.h"
#include "protocol/keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>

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

/// The time of a UTC stamp's day from its "HH:mm:ss", which may be followed by a fraction of a second and a "Z".
std::optional<std::chrono::seconds> time_of_day(std::string_view text) {
    if (text.size() < 8 || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    const auto hours = digits(text.substr(0, 2));
    const auto minutes = digits(text.substr(3, 2));
    const auto seconds = digits(text.substr(6, 2));
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 60) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(8);
    if (rest.starts_with('.')) {
        rest.remove_prefix(std::min(rest.find_first_not_of("0123456789", 1), rest.size()));
    }
    if (!rest.empty() && rest != "Z") {
        return std::nullopt;
    }
    return std::chrono::hours(*hours) + std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
}

/// "dd-MM-yyyy", the player's own day, from the service's UTC "yyyy-MM-ddTHH:mm:ss..."; a stamp of a day alone names
/// that day.
std::optional<std::string> upload_date(std::string_view stamp) {
    using namespace std::chrono;
    if (stamp.size() < 10 || stamp[4] != '-' || stamp[7] != '-' || (stamp.size() > 10 && stamp[10] != 'T')) {
        return std::nullopt;
    }
    const auto year_number = digits(stamp.substr(0, 4));
    const auto month_number = digits(stamp.substr(5, 2));
    const auto day_number = digits(stamp.substr(8, 2));
    if (!year_number || !month_number || !day_number || *month_number < 1 || *day_number < 1) {
        return std::nullopt;
    }
    year_month_day shown{year(*year_number), month(static_cast<unsigned>(*month_number)),
                         day(static_cast<unsigned>(*day_number))};
    if (!shown.ok()) {
        return std::nullopt;
    }
    if (stamp.size() > 10) {
        const std::optional<seconds> time = time_of_day(stamp.substr(11));
        if (!time) {
            return std::nullopt;
        }
        const sys_seconds moment = sys_days(shown) + *time;
        shown = year_month_day(floor<days>(moment + platform().utc_offset(moment)));
    }
    return fmt::format("{:02}-{:02}-{:04}", static_cast<unsigned>(shown.day()), static_cast<unsigned>(shown.month()),
                       static_cast<int>(shown.year()));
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
    // One value for each completing player, so that a reader may index them all by the player: a value without its
    // player is dropped, a player without one gets 0, and the empty name that stands for no list gets a 0 beside it.
    const std::size_t players = level.players_completed.size();
    const bool nobody = player_count(level.players_completed) == 0;
    level.players_time_sent = nobody ? 0 : std::min(level.players_time.size(), players);
    level.players_taps_sent = nobody ? 0 : std::min(level.players_taps.size(), players);
    for (std::vector<int>* values : {&level.players_time, &level.players_taps, &level.players_reactions}) {
        if (nobody) {
            values->assign(players, 0);
        } else {
            values->resize(players);
        }
    }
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
