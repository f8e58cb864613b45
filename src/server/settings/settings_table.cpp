/*
 * Holds the list of settings, each with its kind and initial value, finds them by key, and checks
 * new values before they are stored. The values in force are not kept here: setting_text reads
 * them from the database and falls back to `initial` when no value is stored. A change runs
 * through find_setting, then checked_setting_value, then store_setting. The table is constant, so
 * it can be read from several threads without a lock. No code here checks the initial values, so a
 * new entry has to be written in a form that its own kind accepts.
 */
#include "server/settings/settings_table.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace zuv::server {

namespace {

/// In the order in which the game applies them; the last few rule the service alone.
constexpr Setting settings[] = {
    {"CURRENT_GAME_VER_NEW", SETTING_KIND::number, "0"},
    {"UNLOCK_WORLD_COSTS_0", SETTING_KIND::integer, "0"},
    {"UNLOCK_WORLD_COSTS_1", SETTING_KIND::integer, "1500"},
    {"UNLOCK_WORLD_COSTS_2", SETTING_KIND::integer, "1800"},
    {"UNLOCK_WORLD_COSTS_3", SETTING_KIND::integer, "2100"},
    {"UNLOCK_WORLD_COSTS_4", SETTING_KIND::integer, "2400"},
    {"UNLOCK_WORLD_COSTS_5", SETTING_KIND::integer, "2700"},
    {"UNLOCK_WORLD_COSTS_6", SETTING_KIND::integer, "3000"},
    {"UNLOCK_WORLD_COSTS_7", SETTING_KIND::integer, "6000"},
    {"UNLOCK_WORLD_COSTS_8", SETTING_KIND::integer, "6000"},
    {"UNLOCK_WORLD_COSTS_9", SETTING_KIND::integer, "6000"},
    {"UNLOCK_WORLD_ONLINE_COSTS_0", SETTING_KIND::integer, "1500"},
    {"UNLOCK_WORLD_ONLINE_COSTS_1", SETTING_KIND::integer, "2500"},
    {"UNLOCK_WORLD_ONLINE_COSTS_2", SETTING_KIND::integer, "3500"},
    {"UNLOCK_WORLD_ONLINE_COSTS_3", SETTING_KIND::integer, "7000"},
    {"UNLOCK_WORLD_ONLINE_COSTS_4", SETTING_KIND::integer, "5000"},
    {"BACKGROUND_COSTS_0", SETTING_KIND::integer, "0"},
    {"BACKGROUND_COSTS_1", SETTING_KIND::integer, "50"},
    {"BACKGROUND_COSTS_2", SETTING_KIND::integer, "500"},
    {"BACKGROUND_COSTS_3", SETTING_KIND::integer, "300"},
    {"BACKGROUND_COSTS_4", SETTING_KIND::integer, "2000"},
    {"BACKGROUND_COSTS_5", SETTING_KIND::integer, "1000"},
    {"BACKGROUND_COSTS_6", SETTING_KIND::integer, "2000"},
    {"BACKGROUND_COSTS_7", SETTING_KIND::integer, "5000"},
    {"BACKGROUND_COSTS_8", SETTING_KIND::integer, "10000"},
    {"BACKGROUND_COSTS_9", SETTING_KIND::integer, "25000"},
    {"BACKGROUND_COSTS_10", SETTING_KIND::integer, "20"},
    {"BACKGROUND_COSTS_11", SETTING_KIND::integer, "50"},
    {"BACKGROUND_COSTS_12", SETTING_KIND::integer, "500"},
    {"BACKGROUND_COSTS_13", SETTING_KIND::integer, "700"},
    {"BACKGROUND_COSTS_14", SETTING_KIND::integer, "15"},
    {"BACKGROUND_COSTS_15", SETTING_KIND::integer, "25"},
    {"BACKGROUND_COSTS_16", SETTING_KIND::integer, "50"},
    {"BACKGROUND_COSTS_17", SETTING_KIND::integer, "100"},
    {"BACKGROUND_COSTS_20", SETTING_KIND::integer, "100000"},
    {"SPECIAL_PLATFORMS_COSTS_3", SETTING_KIND::integer, "150"},
    {"SPECIAL_PLATFORMS_COSTS_4", SETTING_KIND::integer, "200"},
    {"SPECIAL_PLATFORMS_COSTS_5", SETTING_KIND::integer, "500"},
    {"SPECIAL_PLATFORMS_COSTS_6", SETTING_KIND::integer, "1000"},
    {"SPECIAL_PLATFORMS_COSTS_7", SETTING_KIND::integer, "10"},
    {"SPECIAL_PLATFORMS_COSTS_9", SETTING_KIND::integer, "30"},
    {"SPECIAL_PLATFORMS_COSTS_8", SETTING_KIND::integer, "6000"},
    {"NUMBER_COINS_0", SETTING_KIND::integer, "200"},
    {"NUMBER_COINS_1", SETTING_KIND::integer, "2000"},
    {"NUMBER_COINS_2", SETTING_KIND::integer, "5000"},
    {"NUMBER_COINS_3", SETTING_KIND::integer, "8000"},
    {"NUMBER_COINS_4", SETTING_KIND::integer, "30000"},
    {"NUMBER_COINS_5", SETTING_KIND::integer, "100000"},
    {"CANVAS_SIZE_MEDIUM_COST", SETTING_KIND::integer, "1000"},
    {"CANVAS_SIZE_LARGE_COST", SETTING_KIND::integer, "2500"},
    {"FIRST_WIN_COIN_REWARD", SETTING_KIND::integer, "100"},
    {"FIRST_WIN_COIN_REWARD_ONLINE_EASY", SETTING_KIND::integer, "20"},
    {"FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM", SETTING_KIND::integer, "40"},
    {"FIRST_WIN_COIN_REWARD_ONLINE_HARD", SETTING_KIND::integer, "100"},
    {"FIRST_WIN_COIN_REWARD_ONLINE_HARDER", SETTING_KIND::integer, "150"},
    {"FIRST_WIN_COIN_REWARD_ONLINE_EXTREME", SETTING_KIND::integer, "300"},
    {"ONLINE_LEVEL_MEDIUM_THRESHOLD", SETTING_KIND::integer, "10"},
    {"ONLINE_LEVEL_HARD_THRESHOLD", SETTING_KIND::integer, "52"},
    {"ONLINE_LEVEL_HARDER_THRESHOLD", SETTING_KIND::integer, "200"},
    {"ONLINE_LEVEL_EXTREME_THRESHOLD", SETTING_KIND::integer, "500"},
    {"DAILY_WIN_COIN_REWARD", SETTING_KIND::integer, "1000"},
    {"WORLD_COMPLETE_REWARD", SETTING_KIND::integer, "500"},
    {"CONVERT_MULTIPLIER", SETTING_KIND::integer, "50"},
    {"CONVERT_MULTIPLIER_DELTAS", SETTING_KIND::integer, "300"},
    {"SOLUTIONS_COST", SETTING_KIND::integer, "400"},
    {"SKIP_LEVEL_COST", SETTING_KIND::integer, "800"},
    {"PROMOTED_LEVEL_COST_MY", SETTING_KIND::integer, "20000"},
    {"PROMOTED_LEVEL_COST_OTHER", SETTING_KIND::integer, "10000"},
    {"PROMOTED_LEVEL_DAYS", SETTING_KIND::integer, "3"},
    {"PROMOTED_LEVEL_COOLDOWN_HOURS", SETTING_KIND::integer, "96"},
    {"ACHIEVEMENT_COIN_REWARD_1", SETTING_KIND::integer, "50"},
    {"ACHIEVEMENT_COIN_REWARD_2", SETTING_KIND::integer, "100"},
    {"ACHIEVEMENT_COIN_REWARD_3", SETTING_KIND::integer, "150"},
    {"ACHIEVEMENT_COIN_REWARD_4", SETTING_KIND::integer, "250"},
    {"ACHIEVEMENT_COIN_REWARD_5", SETTING_KIND::integer, "1000"},
    {"SECS_BETWEEN_ADS", SETTING_KIND::integer, "165"},
    {"SECS_BETWEEN_SKIP_ADS_REFRESH", SETTING_KIND::integer, "86400"},
    {"LVLS_BEFORE_ADS_HALF", SETTING_KIND::integer, "6"},
    {"LVLS_BEFORE_ADS_FULL", SETTING_KIND::integer, "10"},
    {"SECS_BETWEEN_DAILY_REFRESH", SETTING_KIND::integer, "60"},
    {"CREATOR_HIGH_QUALITY_THRESHOLD", SETTING_KIND::integer, "40"},
    {"CREATOR_HIGH_QUALITY_THRESHOLD_2", SETTING_KIND::integer, "50"},
    {"ULTIMATE_RECORD_STARTED_THRESHOLD", SETTING_KIND::integer, "29"},
    {"SPAM_LIMIT_MINS", SETTING_KIND::integer, "90"},
    {"SPAM_LIMIT_LEVELS", SETTING_KIND::integer, "3"},
    {"FOCUS_REWARD_1", SETTING_KIND::integer, "20"},
    {"FOCUS_REWARD_2", SETTING_KIND::integer, "15"},
    {"FOCUS_REWARD_3", SETTING_KIND::integer, "10"},
    {"FOCUS_REWARD_4", SETTING_KIND::integer, "7"},
    {"FOCUS_REWARD_5", SETTING_KIND::integer, "6"},
    {"FOCUS_REWARD_6", SETTING_KIND::integer, "5"},
    {"FOCUS_REWARD_7", SETTING_KIND::integer, "4"},
    {"FOCUS_REWARD_8", SETTING_KIND::integer, "3"},
    {"FOCUS_REWARD_9", SETTING_KIND::integer, "2"},
    {"FOCUS_REWARD_10", SETTING_KIND::integer, "1"},
    {"FOCUS_REWARD_speedrun_training", SETTING_KIND::integer, "2"},
    {"FOCUS_REWARD_endurance_training", SETTING_KIND::integer, "3"},
    {"FOCUS_REWARD_collection", SETTING_KIND::integer, "4"},
    {"WINNER_01", SETTING_KIND::text, ""},
    {"WINNER_02", SETTING_KIND::text, ""},
    {"WINNER_03", SETTING_KIND::text, ""},
    {"WINNER_04", SETTING_KIND::text, ""},
    {"WINNER_05", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_01", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_02", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_LEVEL_01", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_LEVEL_CREATOR_01", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_LEVEL_02", SETTING_KIND::text, ""},
    {"DISCORD_WINNER_LEVEL_CREATOR_02", SETTING_KIND::text, ""},
    {"CURRENT_VERFICATION_VER", SETTING_KIND::integer, "0"},
    {"BANNED_PROMOTER_01", SETTING_KIND::text, ""},
    {"BANNED_PROMOTER_02", SETTING_KIND::text, ""},
    {"BANNED_PROMOTER_03", SETTING_KIND::text, ""},
    {"BANNED_PROMOTER_04", SETTING_KIND::text, ""},
    {"BANNED_PROMOTER_05", SETTING_KIND::text, ""},
    {"BAN_ANDROID_PROMOTERS", SETTING_KIND::flag, "0"},
    {"PRIVATE_MESSAGE_PLAYER_NAME_1", SETTING_KIND::text, "12345678910111213"},
    {"PRIVATE_MESSAGE_PLAYER_NAME_2", SETTING_KIND::text, "12345678910111213"},
    {"PRIVATE_MESSAGE_PLAYER_NAME_3", SETTING_KIND::text, "12345678910111213"},
    {"PRIVATE_MESSAGE_1", SETTING_KIND::text, ""},
    {"GOD_OF_OLYMPUS", SETTING_KIND::text, "..?.."},
    {"GOD_OF_OLYMPUS_TOUCHES", SETTING_KIND::integer, "1"},
    {"GOD_OF_OLYMPUS_COST", SETTING_KIND::integer, "200"},
    {"STEAM_AVAILABLE", SETTING_KIND::integer, "0"},
    {"PUBLIC_ADDRESS", SETTING_KIND::text, "", false},
    {"COMPETITION_DAYS", SETTING_KIND::integer, "7", false},
    {"LOGIN_ATTEMPTS_BEFORE_LOCK", SETTING_KIND::integer, "5", false},
    {"LOGIN_LOCK_MINUTES", SETTING_KIND::integer, "15", false},
    {"UPLOAD_ADDRESS_MINUTES", SETTING_KIND::integer, "10", false},
};

} // namespace

// Covers the whole table in its written order, including the entries with `shown` set to false. A
// caller that gathers settings for the game has to test that field itself.
std::span<const Setting> all_settings() {
    return settings;
}

// Compares whole keys and respects case: "COMPETITION_DAYS" is found, "competition_days" is not.
// Were a key listed twice, the first entry would win. The names in the `setting` namespace have to
// match the table letter for letter, because a key without an entry gives null here, an empty text
// from setting_text and 0 from setting_integer.
const Setting* find_setting(std::string_view key) {
    for (const Setting& each : settings) {
        if (each.key == key) {
            // Points into the constant table, so it stays valid for the whole run and the caller
            // must not free it.
            return &each;
        }
    }
    return nullptr;
}

// The result is the exact text to store, which may differ from the input: integers are written
// anew, the other kinds are kept as given. Apart from the competition's length, only the kind
// decides what fits, so there is no general range check.
std::optional<std::string> checked_setting_value(const Setting& setting, std::string_view value) {
    // A string_view need not end in a zero byte, so the parsers below are given this end to stop
    // at.
    const char* end = value.data() + value.size();
    switch (setting.kind) {
    case SETTING_KIND::integer: {
        // Limits stored integers to 32 bits although setting_integer reads into 64: "2147483647"
        // fits, while "2147483648" comes back as out of range.
        std::int32_t number = 0;
        const auto [at, error] = std::from_chars(value.data(), end, number);
        // The whole value has to be used up. "12abc" reads as 12 and stops at the "a", and "3.5"
        // stops at the point, so both are refused. A leading minus is read, a leading plus or
        // space is not.
        if (error != std::errc() || at != end || value.empty()) {
            return std::nullopt;
        }
        // The one integer with a lower bound of its own: "0" and "-3" parse but are refused for
        // this key, and "1" is the smallest that passes.
        if (setting.key == setting::competition_days && number < 1) {
            return std::nullopt;
        }
        // Gives each number one spelling: "007" is stored as "7" and "-0" as "0".
        return std::to_string(number);
    }
    case SETTING_KIND::number: {
        double number = 0;
        // Reads the same way in every locale, with a point for decimals; "1e3" is accepted as
        // well.
        const auto [at, error] = std::from_chars(value.data(), end, number);
        // from_chars also takes "inf" and "nan" as numbers without an error, so the finite check
        // is what keeps them out. A value such as "1e999" already fails as out of range.
        if (error != std::errc() || at != end || value.empty() || !std::isfinite(number)) {
            return std::nullopt;
        }
        // Keeps the operator's spelling, since std::to_string would cut the fraction to six
        // digits: "0.1234567" would become "0.123457".
        return std::string(value);
    }
    case SETTING_KIND::flag:
        // Just these two spellings count, so "true", "01" and an empty value are refused.
        if (value == "0" || value == "1") {
            return std::string(value);
        }
        return std::nullopt;
    case SETTING_KIND::text:
        // Any text fits, an empty one included.
        return std::string(value);
    }
    // Each case above returns, so this is reached only by a kind outside the enumeration. Without
    // a default label, a compiler can warn when a new kind has no case.
    return std::nullopt;
}

} // namespace zuv::server
