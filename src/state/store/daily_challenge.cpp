/*
 * Picks the day's challenge, decodes its condition and judges an attempt against it, and also
 * carries out the day change. `select_level` comes first, as it gives the store the world, level
 * and option that `set_daily_text` reads; `decode_challenge` then turns the codes into the factors
 * and time limit used by `limit_exceeded`, `taps_limit` and `bits_target`. These steps pass their
 * results on through the variables in the header, so a skipped step leaves the values of the
 * previous challenge in place.
 */
#include "state/store/daily_challenge.h"

#include "state/date_time.h"
#include "state/levels/worlds.h"
#include "state/store/daily.h"
#include "state/store/unlocks.h"

#include <spdlog/spdlog.h>

#include <array>
#include <chrono>
#include <cmath>

namespace zuv::DAILY_challenges {
namespace {

/// The bits codes 1 to 4, and the target codes 1 to 8: codes 2 to 4 ease the level's own targets, 5 to 8 tighten
/// them.
constexpr std::array bits_factors{1.0F, 0.75F, 0.5F, 0.2F};
constexpr std::array target_factors{1.0F, 1.1F, 1.25F, 1.5F, 0.8F, 0.6F, 0.4F, 0.9F};
/// Hundredths of a second that the time limit allows beyond the target.
constexpr int time_grace = 3;
/// The span of the level array in which a challenge for bits counts coins.
constexpr int first_counted = 63;
constexpr int last_counted = 831;
/// The first five seconds of a day belong to the day change.
constexpr int day_change_seconds = 86395;

/// The code's factor, or nothing for a code outside the table.
template <std::size_t N>
std::optional<float> factor(const std::array<float, N>& table, int code) {
    // Codes count from 1 and the table from 0: code 3 of the bits table gives 0.5, while codes 0
    // and 5 give nothing.
    if (code < 1 || code > static_cast<int>(N)) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(code - 1)];
}

bool unlocked(int world) {
    return SaveDataManager::worlds_unlocked_int.at(static_cast<std::size_t>(world)) == 1;
}

void read_option(const Level& level, int option) {
    const DailyOption codes = level.daily_option(option);
    // This copies the raw codes only; the factors and the time limit stay as they were until
    // `decode_challenge` runs.
    challenge_type = static_cast<ChallengeType>(codes.type);
    bits_multiplier = codes.bits_rule;
    target_type = codes.target_code;
    perfect_taps = level.taps_target();
    perfect_time = level.time_target();
}

} // namespace

int get_daily_tier_level() {
    int tier = -1;
    // The highest tier is tested first, and it needs both of its worlds: with world 4 open but 5
    // locked, the tier is 2 if worlds 2 and 3 are open.
    if (unlocked(4) && unlocked(5)) {
        tier = 3;
    } else if (unlocked(2) && unlocked(3)) {
        tier = 2;
    } else if (unlocked(1)) {
        tier = 1;
    }
    if (tier > 0) {
        SaveDataManager::DAILY_TIER_LEVEL = tier;
    }
    return tier;
}

void select_level() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(SaveDataManager::current_date_now())};
    month = static_cast<int>(static_cast<unsigned>(today.month())) - 1;
    day = static_cast<int>(static_cast<unsigned>(today.day())) - 1;
    get_daily_tier_level();
    // The stored tier is used rather than the returned one, so a result of -1 falls back to the
    // tier kept earlier, or to world 0 if there is none.
    const int world = SaveDataManager::DAILY_TIER_LEVEL > 0 ? SaveDataManager::DAILY_TIER_LEVEL - 1 : 0;
    // The month's parity selects between options 0 and 1. On 14 March, month is 2 and day is 13,
    // which gives level 13 with option 0.
    SaveDataManager::set_daily_world_and_level(world, day, month % 2);
}

bool set_daily_text() {
    const std::optional<std::string> text = SaveDataManager::GetDailyLevelData();
    const std::optional<Level> level = text ? Level::from_text(*text) : std::nullopt;
    const int option = SaveDataManager::current_daily_challenge_option;
    // The option is -1 until `select_level` has run, so calling this too early also ends here,
    // before a variable is changed.
    if (!level || option < 0 || option >= daily_option_count) {
        spdlog::error("Today's daily level cannot be read");
        return false;
    }
    read_option(*level, option);
    target_coins = count_target_coins(*level);
    return true;
}

void set_daily_text_editor(const Level& level, int option) {
    read_option(level, std::clamp(option, 0, daily_option_count - 1));
}

int count_target_coins(const Level& level) {
    const std::span<const int> values = level.values();
    // The last position is included, hence the + 1: 769 cells are looked at, and the level must
    // have at least 832 values.
    return static_cast<int>(
        std::count(values.begin() + first_counted, values.begin() + last_counted + 1, static_cast<int>(CELL_ID::COIN)));
}

void decode_challenge() {
    if (const auto bits = factor(bits_factors, bits_multiplier)) {
        multiply_the_bits = *bits;
    }
    if (const auto factor_of_target = factor(target_factors, target_type)) {
        target = *factor_of_target;
    } else if (target == 0) {
        target = 1;
    }
    // A challenge for bits has a time limit too. A time target of 1000 hundredths with code 3
    // gives 1250, and 1253 with the grace.
    if (challenge_type == ChallengeType::time || challenge_type == ChallengeType::bits) {
        // The product is kept in single precision, as the limits have always been worked out.
        const float product = target * static_cast<float>(perfect_time);
        time_target = static_cast<int>(std::ceil(product)) + time_grace;
    }
}

int taps_limit() {
    const float product = target * static_cast<float>(perfect_taps);
    // Rounding up favours the player here: 7 taps at 1.25 make 8.75, so 9 are allowed.
    return static_cast<int>(std::ceil(product));
}

int bits_target(int coins) {
    const float product = multiply_the_bits * static_cast<float>(coins);
    return static_cast<int>(std::ceil(product));
}

bool limit_exceeded(int taps, float timer) {
    switch (challenge_type) {
    case ChallengeType::taps:
        // Reaching the limit is still within it: with a limit of 9, the tenth tap is the first to
        // exceed it.
        return taps_limit() < taps;
    case ChallengeType::time:
    case ChallengeType::bits:
        // The timer is in seconds and the limit in hundredths: against 1253, 12.5 seconds pass and
        // 12.6 do not.
        return static_cast<float>(time_target) < timer * 100;
    default:
        return false;
    }
}

void check_days_since_last_reset() {
    // The call also stamps today as the reset day, so repeated checks on one day reset the
    // challenge once.
    if (SaveDataManager::get_days_since_last_reset() > 0) {
        reset_daily_challenge();
    }
}

void reset_daily_challenge() {
    SaveDataManager::set_daily_active_status(0);
    SaveDataManager::daily_challenge_complete(0);
    check_days_since_last_daily_complete();
}

void check_days_since_last_daily_complete() {
    // One day means that yesterday's challenge was done and the streak holds; two or more mean
    // that a day was missed.
    if (SaveDataManager::get_days_since_last_completed() > 1) {
        SaveDataManager::reset_dailys_in_a_row();
        SaveDataManager::reset_dailys_in_a_row_TOTAL();
    }
}

int get_time_until_next_daily_challenge() {
    using namespace std::chrono;
    const LocalTime now = SaveDataManager::current_date_now();
    const auto midnight = floor<days>(now) + days{1};
    const int seconds_left = static_cast<int>(std::lround(duration<double>(midnight - now).count()));
    // A day has 86400 seconds, so at three seconds past midnight 86397 are left and the day change
    // runs; from five seconds on it does not.
    if (seconds_left > day_change_seconds) {
        check_days_since_last_reset();
    }
    return seconds_left;
}

} // namespace zuv::DAILY_challenges
