/*
 * Applies the settings that a service sends to global variables, and resets these to their
 * defaults. One table, rebuilt for each use, ties a key to the address of a variable and an
 * optional default. `set_default_values` walks it to assign the defaults; `apply_answer` finds the
 * settings in an answer and has `set_all_remote_variables` walk the same table. That walk stops at
 * the first missing number, so the order of the rows decides how much of an incomplete answer
 * takes effect.
 */
#include "state/remote/remote_variables.h"

#include "state/records/fields.h"
#include "state/store/competition.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace zuv::RemoteVariables {

// An absent or empty remote name matches nobody, not even an empty `name`.
bool names(const Text& remote, std::string_view name) {
    return remote && !remote->empty() && *remote == name;
}

bool names_any(std::span<const Text> remote, std::string_view name) {
    return std::ranges::any_of(remote, [name](const Text& one) { return names(one, name); });
}

namespace {

using nlohmann::ordered_json;

/// A variable with its default. Without one, `set_default_values` leaves it alone.
template <typename T>
struct Variable {
    T* value;
    // For a `Text`, itself an optional, this is an optional in an optional: the outer one says
    // whether there is a default.
    std::optional<T> initial;
};

struct Setting {
    std::string key;
    std::variant<Variable<int>, Variable<float>, Variable<bool>, Variable<Text>> variable;
};

/// The settings in the order in which an answer is applied.
class Table {
public:
    // `T` comes from the variable alone, so a default converts to the variable's type instead of
    // conflicting with it.
    template <typename T>
    void add(std::string key, T& value, std::optional<std::type_identity_t<T>> initial) {
        settings.push_back({std::move(key), Variable<T>{&value, std::move(initial)}});
    }

    /// The entries from `first` on, one for each default. Entry 0 has the key number `base`.
    template <typename T, std::size_t size>
    void add(fmt::format_string<std::size_t> key, std::size_t base, std::array<T, size>& values,
             const std::vector<std::type_identity_t<T>>& initials, std::size_t first = 0) {
        // `index` is the place in the array, and `base` only shifts the key.
        // `SPECIAL_PLATFORMS_COSTS_{}` with `base` 0 and `first` 3 sets entries 3 to 7 under the
        // numbers 3 to 7, while `FOCUS_REWARD_{}` with `base` 1 sets entry 0 as `FOCUS_REWARD_1`.
        // More defaults than entries make `at` throw.
        for (std::size_t index = first; const T& initial : initials) {
            add(fmt::format(key, base + index), values.at(index), std::optional<T>(initial));
            ++index;
        }
    }

    std::vector<Setting> settings;
};

void add_prices_and_rewards(Table& table) {
    table.add("UNLOCK_WORLD_COSTS_{}", 0, UNLOCK_WORLD_COSTS,
              {0, 1500, 1800, 2100, 2400, 2700, 3000, 6000, 6000, 6000});
    table.add("UNLOCK_WORLD_ONLINE_COSTS_{}", 0, UNLOCK_WORLD_ONLINE_COSTS, {1500, 2500, 3500, 7000, 5000});
    table.add("BACKGROUND_COSTS_{}", 0, BACKGROUND_COSTS,
              {0, 50, 500, 300, 2000, 1000, 2000, 5000, 10000, 25000, 20, 50, 500, 700, 15, 25, 50, 100});
    // The run above has 18 defaults and ends at entry 17. Entries 18 and 19 have no row, so
    // neither the defaults nor an answer changes them.
    table.add("BACKGROUND_COSTS_20", BACKGROUND_COSTS[20], 100000);
    table.add("SPECIAL_PLATFORMS_COSTS_{}", 0, SPECIAL_PLATFORMS_COSTS, {150, 200, 500, 1000, 10}, 3);
    table.add("SPECIAL_PLATFORMS_COSTS_9", SPECIAL_PLATFORMS_COSTS[9], 30);
    table.add("SPECIAL_PLATFORMS_COSTS_8", SPECIAL_PLATFORMS_COSTS[8], 6000);
    table.add("NUMBER_COINS_{}", 0, NUMBER_COINS, {200, 2000, 5000, 8000, 30000, 100000});
    table.add("CANVAS_SIZE_MEDIUM_COST", CANVAS_SIZE_MEDIUM_COST, 1000);
    table.add("CANVAS_SIZE_LARGE_COST", CANVAS_SIZE_LARGE_COST, 2500);
    table.add("FIRST_WIN_COIN_REWARD", FIRST_WIN_COIN_REWARD, 100);
    table.add("FIRST_WIN_COIN_REWARD_ONLINE_EASY", FIRST_WIN_COIN_REWARD_ONLINE_EASY, 20);
    table.add("FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM", FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM, 40);
    table.add("FIRST_WIN_COIN_REWARD_ONLINE_HARD", FIRST_WIN_COIN_REWARD_ONLINE_HARD, 100);
    table.add("FIRST_WIN_COIN_REWARD_ONLINE_HARDER", FIRST_WIN_COIN_REWARD_ONLINE_HARDER, 150);
    table.add("FIRST_WIN_COIN_REWARD_ONLINE_EXTREME", FIRST_WIN_COIN_REWARD_ONLINE_EXTREME, 300);
    table.add("ONLINE_LEVEL_MEDIUM_THRESHOLD", ONLINE_LEVEL_MEDIUM_THRESHOLD, 10);
    table.add("ONLINE_LEVEL_HARD_THRESHOLD", ONLINE_LEVEL_HARD_THRESHOLD, 52);
    table.add("ONLINE_LEVEL_HARDER_THRESHOLD", ONLINE_LEVEL_HARDER_THRESHOLD, 200);
    table.add("ONLINE_LEVEL_EXTREME_THRESHOLD", ONLINE_LEVEL_EXTREME_THRESHOLD, 500);
    table.add("DAILY_WIN_COIN_REWARD", DAILY_WIN_COIN_REWARD, 1000);
    table.add("WORLD_COMPLETE_REWARD", WORLD_COMPLETE_REWARD, 500);
    table.add("CONVERT_MULTIPLIER", CONVERT_MULTIPLIER_LIKES, 50);
    table.add("CONVERT_MULTIPLIER_DELTAS", CONVERT_MULTIPLIER_DELTAS, 300);
    table.add("SOLUTIONS_COST", SOLUTIONS_COST, 400);
    table.add("SKIP_LEVEL_COST", SKIP_LEVEL_COST, 800);
    table.add("PROMOTED_LEVEL_COST_MY", PROMOTED_LEVEL_COST_MY, 20000);
    table.add("PROMOTED_LEVEL_COST_OTHER", PROMOTED_LEVEL_COST_OTHER, 10000);
    table.add("PROMOTED_LEVEL_DAYS", PROMOTED_LEVEL_DAYS, 3);
    table.add("PROMOTED_LEVEL_COOLDOWN_HOURS", PROMOTED_LEVEL_COOLDOWN_HOURS, 96);
    table.add("ACHIEVEMENT_COIN_REWARD_{}", 1, ACHIEVEMENT_COIN_REWARD, {50, 100, 150, 250, 1000});
}

void add_pacing_and_competitions(Table& table) {
    table.add("SECS_BETWEEN_ADS", SECS_BETWEEN_ADS, 165);
    table.add("SECS_BETWEEN_SKIP_ADS_REFRESH", SECS_BETWEEN_SKIP_ADS_REFRESH, 86400);
    table.add("LVLS_BEFORE_ADS_HALF", LVLS_BEFORE_ADS_HALF, 6);
    table.add("LVLS_BEFORE_ADS_FULL", LVLS_BEFORE_ADS_FULL, 10);
    table.add("SECS_BETWEEN_DAILY_REFRESH", SECS_BETWEEN_DAILY_REFRESH, 60);
    table.add("CREATOR_HIGH_QUALITY_THRESHOLD", CREATOR_HIGH_QUALITY_THRESHOLD, 40);
    table.add("CREATOR_HIGH_QUALITY_THRESHOLD_2", CREATOR_HIGH_QUALITY_THRESHOLD_2, 50);
    table.add("ULTIMATE_RECORD_STARTED_THRESHOLD", ULTIMATE_RECORD_STARTED_THRESHOLD, 29);
    table.add("SPAM_LIMIT_MINS", SPAM_LIMIT_MINS, 90);
    table.add("SPAM_LIMIT_LEVELS", SPAM_LIMIT_LEVELS, 3);
    table.add("FOCUS_REWARD_{}", 1, FOCUS_REWARD, {20, 15, 10, 7, 6, 5, 4, 3, 2, 1});
    table.add("FOCUS_REWARD_speedrun_training", FOCUS_REWARD_speedrun_training, 2);
    table.add("FOCUS_REWARD_endurance_training", FOCUS_REWARD_endurance_training, 3);
    table.add("FOCUS_REWARD_collection", FOCUS_REWARD_collection, 4);
}

void add_names_and_messages(Table& table) {
    const Text empty = "";
    const Text nobody = "12345678910111213"; // Longer than any name.
    // Sized by the array, so that each entry gets a key. The rows with two defaults reach only
    // entries 0 and 1, under `_01` and `_02`.
    table.add("WINNER_{:02}", 1, WINNER, std::vector(WINNER.size(), empty));
    table.add("DISCORD_WINNER_{:02}", 1, DISCORD_WINNER, {empty, empty});
    table.add("DISCORD_WINNER_LEVEL_{:02}", 1, DISCORD_WINNER_LEVEL, {empty, empty});
    table.add("DISCORD_WINNER_LEVEL_CREATOR_{:02}", 1, DISCORD_WINNER_LEVEL_CREATOR, {empty, empty});
    table.add("CURRENT_VERFICATION_VER", CURRENT_VERIFICATION_VERSION, 0);
    table.add("BANNED_PROMOTER_{:02}", 1, BANNED_PROMOTER, std::vector(BANNED_PROMOTER.size(), empty));
    table.add("BAN_ANDROID_PROMOTERS", BAN_ANDROID_PROMOTERS, false);
    table.add("PRIVATE_MESSAGE_PLAYER_NAME_{}", 1, PRIVATE_MESSAGE_PLAYER_NAME, {nobody, nobody, nobody});
    table.add("PRIVATE_MESSAGE_1", PRIVATE_MESSAGE_1, empty);
    // Resetting to the defaults leaves these three as they are. An answer without `GOD_OF_OLYMPUS`
    // does clear that text.
    table.add("GOD_OF_OLYMPUS", GOD_OF_OLYMPUS, std::nullopt);
    table.add("GOD_OF_OLYMPUS_TOUCHES", GOD_OF_OLYMPUS_TOUCHES, std::nullopt);
    table.add("GOD_OF_OLYMPUS_COST", GOD_OF_OLYMPUS_COST, std::nullopt);
}

std::vector<Setting> all_settings() {
    Table table;
    // Goes first, so an answer that holds it takes effect this far even if a later number is
    // missing.
    table.add("CURRENT_GAME_VER_NEW", CURRENT_GAME_VERSION, std::nullopt);
    add_prices_and_rewards(table);
    add_pacing_and_competitions(table);
    add_names_and_messages(table);
    table.add("STEAM_AVAILABLE", STEAM_AVAILABLE, 0);
    // The list is a member, which a return does not move by itself; without the move it would be
    // copied.
    return std::move(table.settings);
}

/// Gives a variable the value from an answer, which is null when absent. Only a number can be missed.
struct Apply {
    const ordered_json& given;

    bool operator()(const Variable<int>& variable) const { return take_number(*variable.value, fit_int); }
    bool operator()(const Variable<float>& variable) const { return take_number(*variable.value, fit_float); }
    // An absent or mistyped value counts as false and does not stop the walk; the earlier value is
    // not kept.
    bool operator()(const Variable<bool>& variable) const {
        *variable.value = given.is_boolean() && given.get<bool>();
        return true;
    }
    // Anything but a string clears the text, so a name that the service drops stops matching in
    // `names`.
    bool operator()(const Variable<Text>& variable) const {
        *variable.value = given.is_string() ? Text(given.get<std::string>()) : std::nullopt;
        return true;
    }

    template <typename T>
    bool take_number(T& value, std::optional<T> (*fit)(double)) const {
        // A number that is missing, of another kind or out of range leaves the variable as it was
        // and reports failure. For an int, 2.9 counts as 2.
        const std::optional<T> number = given.is_number() ? fit(given.get<double>()) : std::nullopt;
        value = number.value_or(value);
        return number.has_value();
    }
};

} // namespace

void set_default_values() {
    for (const Setting& setting : all_settings()) {
        // `value_or` hands back the present value where there is no default, so the assignment
        // then changes nothing.
        std::visit([](const auto& variable) { *variable.value = variable.initial.value_or(*variable.value); },
                   setting.variable);
    }
    // No row of the table carries this one, so it is reset by hand.
    EVENT_ACTIVE = false;
}

bool set_all_remote_variables(const ordered_json& settings) {
    const ordered_json absent;
    for (const Setting& setting : all_settings()) {
        const auto given = settings.find(setting.key);
        // `Apply` holds only a reference, to the found element or to the null `absent`, and both
        // outlive the visit.
        if (!std::visit(Apply{given == settings.end() ? absent : *given}, setting.variable)) {
            spdlog::error("The remote settings hold no number for {}", setting.key);
            // The settings before this one keep their new values: nothing is rolled back, and the
            // steps after the loop are skipped.
            return false;
        }
    }
    spdlog::info("STEAM_AVAILABLE = {}", STEAM_AVAILABLE);
    // Passed on only after the whole table went through, so a failed walk leaves what these three
    // calls set earlier.
    SaveDataManager::set_god_of_olympus_from_remote(GOD_OF_OLYMPUS.value_or(""));
    SaveDataManager::set_god_of_olympus_immortals_from_remote(GOD_OF_OLYMPUS_TOUCHES);
    SaveDataManager::set_god_of_olympus_cost_from_remote(GOD_OF_OLYMPUS_COST);
    EVENT_ACTIVE = false;
    return true;
}

bool apply_answer(const ordered_json& script_data) {
    const auto settings = script_data.find("remote_variables_GS");
    // `find` also gives the end when the answer is no object, so that case fails here instead of
    // throwing.
    if (settings == script_data.end() || !settings->is_object()) {
        spdlog::error("The service's answer holds no remote settings");
        return false;
    }
    if (!set_all_remote_variables(*settings)) {
        return false;
    }
    spdlog::info("REMOTE SETTINGS SUCCESS");
    return true;
}

} // namespace zuv::RemoteVariables
