/*
 * Builds the JSON record that travels with a level's upload. The version text is parsed first, and
 * a failure there gives no record at all. The counts, taps, time and quality are then taken from
 * shared state as it stands at the call, so the record describes whichever play that state holds
 * at that moment.
 */
#include "online/files/upload_record.h"

#include "core/game/score.h"
#include "protocol/keys.h"
#include "state/build_settings.h"
#include "state/runs/editor_best_plays.h"
#include "state/store/community.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace zuv::GameServiceManager {

namespace key = protocol::key;

std::optional<float> version_number(std::string_view version) {
    float number = 0;
    const char* end = version.data() + version.size();
    const auto [stop, error] = std::from_chars(version.data(), end, number, std::chars_format::fixed);
    // "1.25" is read to its end, but "1.2.3" stops at the second point and "1.2b" at the letter,
    // so `stop != end` refuses both. std::from_chars also takes "inf" and "nan", which the last
    // test turns away.
    if (version.empty() || error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<ScriptData> upload_record(const std::string& level_name) {
    const std::optional<float> version = version_number(build_settings.version);
    if (!version) {
        return std::nullopt;
    }
    const AbilityCounts& fired = level_complete_analysis::contacts;
    // In the order of the keys: bounce, zoom, explode, float, warp, sticky, fade. Explode counts the level's death
    // cells, the others how often that ability fired in the qualifying play.
    const int contains[] = {fired.num_1bounces, fired.num_2zoom, level_complete_analysis::num_3explode,
                            fired.num_4float,   fired.num_5warp, fired.num_6sticky,
                            fired.num_7fade};
    // Counts and keys are paired by index alone; this catches a differing length, not a swapped
    // order.
    static_assert(std::size(contains) == std::size(key::contains));

    nlohmann::json record;
    record[key::upload_level_name] = level_name;
    for (std::size_t i = 0; i < std::size(contains); ++i) {
        record[key::contains[i]] = contains[i];
    }
    record[key::upload_taps] = editor_best_plays::localBestTaps;
    record[key::upload_time] = editor_best_plays::localBestTime;
    record[key::creator_quality] = SaveDataManager::EXPLORE_creator_quality;
    record[key::game_version] = *version;
    return ScriptData::of(record);
}

} // namespace zuv::GameServiceManager
