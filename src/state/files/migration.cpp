/*
 * Fills the store for a new save: first-run values go in first, and whatever the preferences of
 * the older system hold is laid over them. migrate_general_data relies on that order, because each
 * FromPreference call falls back on the value already in its target. The other migrate functions
 * handle the played levels, the solutions and the built-in progress on their own.
 * CLOUD_SAVE_SERIALIZE_GENERAL_DATA takes a separate path: it goes through the same kind of field
 * table but takes its values straight from the preferences and leaves a JSON text in
 * GENERAL_DATA_OBJECT_STRING.
 */
#include "state/files/migration.h"

#include "core/level/preference_keys.h"
#include "engine/storage/preferences.h"
#include "state/files/array_packer.h"
#include "state/records/general_record.h"
#include "state/store/cloud_save.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/daily.h"
#include "state/store/editor_slots.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/unlocks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace zuv::SaveDataManager {

namespace {

using PrefsArrayPacker::GetStringArray;

constexpr int free_palettes = 4;

/// Numbers of the general record that the older system kept under no key of their name. The other blank members,
/// which the record never reads, still had their preferences.
constexpr std::array<std::string_view, 5> unkept_numbers{"time_remaining_until_skip_ad", "time_skip_ads_reset",
                                                         "daily_current_world", "daily_current_level",
                                                         "daily_current_challenge_option"};

// Has to run before any preference is read. Run later, it would put these starting values over
// what the player had.
void set_first_run_values() {
    DAILY_last_time_reset = StoredTime::today();
    first_level_uploaded_time_reset = StoredTime::now_local();
    // Only the first four palettes are set to 1; the entries after them are not touched.
    std::fill_n(palette_unlocked_int.begin(), free_palettes, 1);
    canvas_unlocked_int.front() = 1;
    TUTORIAL_number_levels_until_explore_prompt = try_explore_level_threshold;
    TUTORIAL_number_levels_until_create_prompt = try_create_level_threshold;
    TUTORIAL_number_levels_until_perfects_prompt = try_perfects_level_threshold;
    NUM_secs_until_rate_game_prompt = rate_game_threshold_seconds;
    SHOW_DISCORD_POPUP = true;
    SHOW_LIKES_TUTORIAL_POPUP = true;
    OLYMPUS_ACTIVE = true;
    OLYMPUS_SHOW_WINNERS_POP_UP = true;
}

/// Sets a target from the preference of its key, if there is one.
struct FromPreference {
    std::string_view key;

    void operator()(int* target) const { *target = preferences().get_int(key, *target); }
    void operator()(float* target) const { *target = preferences().get_float(key, *target); }
    void operator()(std::string* target) const { *target = preferences().get_text(key, *target); }
    // Reads with -1 as the default, so a missing key can be told from a stored 0. Anything but 0
    // or 1 leaves the flag alone: SHOW_DISCORD_POPUP, true from the first-run values, would stay
    // true if 5 were stored.
    void operator()(Flag flag) const {
        if (const int stored = preferences().get_int(key, -1); stored == 0 || stored == 1) {
            *flag.value = stored == 1;
        }
    }
    // Takes the kinds of target without an overload above, such as dates, so that std::visit
    // compiles for each of them. Those targets keep their first-run values.
    void operator()(auto /*never kept as a preference*/) const {}
};

std::string numbered_text(std::string_view prefix, std::size_t number) {
    return preferences().get_text(fmt::format("{}{}", prefix, number));
}

// The reduced text of a slot wins; the full one is looked up only when the reduced one is empty.
// Slot 2 is read from the key prefix followed by 2.
void migrate_editor_slots() {
    for (std::size_t slot = 0; slot < EDITOR_SAVED_LEVELS.size(); ++slot) {
        const std::string reduced = numbered_text(GlobalSettings::CLOUD_SAVE_USER_GENERATED_LEVEL_SAVE_KEY, slot);
        EDITOR_SAVED_LEVELS[slot] =
            reduced.empty() ? numbered_text(GlobalSettings::USER_GENERATED_LEVEL_SAVE_KEY, slot) : reduced;
    }
    // Comes after the loop, when each slot already has its final text.
    copy_saved_editor_levels_first_cloud_save_only();
}

void migrate_competition_levels() {
    if (!preferences().get_text(GENERAL_DATA_CLASS::competition_ids_key).empty()) {
        const PlayedLevelTexts played{GetStringArray(GENERAL_DATA_CLASS::competition_ids_key),
                                      GetStringArray(GENERAL_DATA_CLASS::competition_details_key)};
        played.read_into(olympus_levels_played, olympus_levels_played_details);
        spdlog::info("Carried over {} competition levels", olympus_levels_played.size());
    }
}

// Asks for the key and not for its contents: a key holding an empty list clears the target, while
// a missing key leaves it as it was.
void migrate_list(std::string_view key, std::vector<std::string>& list) {
    if (preferences().has(key)) {
        list = GetStringArray(key);
    }
}

} // namespace

void migrate_general_data() {
    // A new data folder is the ordinary first start, not a fault.
    spdlog::info("A new data folder: the game starts from a fresh save");
    set_first_run_values();
    for (const Field& field : GENERAL_DATA_CLASS::legacy_fields()) {
        std::visit(FromPreference{field.key}, field.target);
    }
    // The last background is read under this separate key, and keeps its present value if the key
    // is missing.
    FromPreference{"background60"}(&backgrounds_unlocked_int.back());
    migrate_competition_levels();
    migrate_editor_slots();
}

void migrate_played_levels() {
    PlayedLevelTexts played{.ids = GetStringArray("online_lvls_played")};
    if (played.ids.empty()) {
        return;
    }
    // The ids share one preference, but each detail has its own, numbered by the position of its
    // id. Three ids lead to online_played_details_0, _1 and _2, which keeps both lists equally
    // long.
    for (std::size_t index = 0; index < played.ids.size(); ++index) {
        played.details.push_back(numbered_text("online_played_details_", index));
    }
    played.read_into(online_levels_played, online_levels_played_details);
    spdlog::info("Carried over {} community levels", online_levels_played.size());
}

void migrate_solutions() {
    migrate_list("online_taps_solutions", online_taps_solutions_unlocked);
    migrate_list("online_time_solutions", online_time_solutions_unlocked);
}

void migrate_progress() {
    if (replace_progress(preferences().get_text(GlobalSettings::WORLD_SAVE_DATA_KEY))) {
        spdlog::info("Carried over the progress of the built-in levels");
    } else {
        spdlog::info("There is no older progress to carry over");
        // Without older progress the text is made from worldSaveData as it stands, so it matches
        // the tables in memory.
        OFFLINE_LEVEL_PROGRESS = worldSaveData.json();
    }
}

// The targets in fields() are asked only for their kind, never for their value. The record is an
// ordered one, so its keys come out in the order of that table.
void CLOUD_SAVE_SERIALIZE_GENERAL_DATA() {
    nlohmann::ordered_json record;
    for (const auto& [key, target] : GENERAL_DATA_CLASS::fields()) {
        if (std::holds_alternative<float*>(target)) {
            record[key] = preferences().get_float(key);
        } else if (std::holds_alternative<std::string*>(target) || std::holds_alternative<StoredTime*>(target)) {
            record[key] = key == "date_completed" ? "" : preferences().get_text(key);
        } else if (std::holds_alternative<BlankText>(target)) {
            record[key] = "";
        } else {
            // Plain ints and blank numbers outside unkept_numbers are looked up. Whatever else
            // arrives here, a Flag for example, is written as 0 without a look at the preferences.
            const bool kept = std::holds_alternative<int*>(target) ||
                              (std::holds_alternative<BlankNumber>(target) &&
                               std::ranges::find(unkept_numbers, key) == unkept_numbers.end());
            record[key] = kept ? preferences().get_int(key) : 0;
        }
    }
    nlohmann::ordered_json slots;
    for (std::size_t slot = 0; slot < EDITOR_SAVED_LEVELS.size(); ++slot) {
        // Takes the reduced text only, with no fallback to the full one as in
        // migrate_editor_slots.
        slots.push_back(numbered_text(GlobalSettings::CLOUD_SAVE_USER_GENERATED_LEVEL_SAVE_KEY, slot));
    }
    record[GENERAL_DATA_CLASS::editor_slots_key] = std::move(slots);
    record[GENERAL_DATA_CLASS::competition_ids_key] = "";
    record[GENERAL_DATA_CLASS::competition_details_key] = "";
    GENERAL_DATA_OBJECT_STRING = json_text(record);
}

} // namespace zuv::SaveDataManager
