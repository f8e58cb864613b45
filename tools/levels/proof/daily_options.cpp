/*
 * Reads, chooses and proves the two challenges of a daily level. A design's word becomes a type, a
 * bits rule and a target code, where code 0 means not chosen yet. Settling tries the codes from
 * the tightest on, and the proof uses the same test without spare room. Both need the stored
 * solutions and the time target to be in place.
 */
#include "levels/proof/daily_options.h"

#include "core/rules/attempt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zuv {
namespace {

constexpr int taps_challenge = 1;
constexpr int time_challenge = 2;
constexpr int bits_challenge = 3;

struct Challenge {
    std::string_view word;
    DailyOption option;
};
constexpr Challenge challenges[] = {
    {"taps", {taps_challenge, 1}},   {"time", {time_challenge, 1}},   {"bits100", {bits_challenge, 1}},
    {"bits75", {bits_challenge, 2}}, {"bits50", {bits_challenge, 3}}, {"bits20", {bits_challenge, 4}},
};

/// By bits rule and by target code, less one.
constexpr float shares[] = {1.0F, 0.75F, 0.5F, 0.2F};
// A target code is the index here plus one, and is stored in levels, so the order has to stay.
constexpr float factors[] = {1.0F, 1.1F, 1.25F, 1.5F, 0.8F, 0.6F, 0.4F, 0.9F};
// The same codes by rising factor: 7 is 0.4, 6 is 0.6, 5 is 0.8, 8 is 0.9, and 1 to 4 run from 1
// to 1.5.
constexpr int codes_from_tightest[] = {7, 6, 5, 8, 1, 2, 3, 4};
/// The room that a chosen target leaves over the stored solution.
constexpr float room = 1.08F;

constexpr std::string_view usual_options[][shipped_daily_options] = {
    {"taps*1.25", "time*1.25"}, {"bits50", "taps*1.1"}, {"time*1.1", "bits75"}, {"taps*1", "bits50"},
    {"time*1.5", "taps*1.25"},  {"bits75", "taps*1.5"}, {"bits50", "time*1.1"},
};

int scaled(float factor, int value) {
    // Rounds up: 75% of 10 coins is 7.5, so 8 are needed.
    return static_cast<int>(std::ceil(factor * static_cast<float>(value)));
}

bool collects_in_time(const Level& level, int coins, int ticks) {
    const Course course(level);
    return std::ranges::any_of(std::array{SolutionKind::taps, SolutionKind::time}, [&](SolutionKind kind) {
        // Either solution will do, since the one with fewer taps may pass the coins sooner. What
        // counts is the coins held when the limit is reached or the attempt ends, won or not.
        const TapList taps = level.solution(kind);
        Attempt attempt(course);
        while (!attempt.is_over() && attempt.tick() < ticks) {
            attempt.step(attempt.is_tap_due(taps_of(taps)));
        }
        return attempt.coins() >= coins;
    });
}

/// Whether a stored solution meets the challenge even with its limit divided by `margin`.
bool is_met(const Level& level, DailyOption option, float margin) {
    const float factor = factors[option.target_code - 1] / margin;
    // Taps and time targets are multiples of what a stored solution achieves, so the factor alone
    // decides and nothing is replayed.
    if (option.type != bits_challenge) {
        return factor >= 1;
    }
    // With a time target of 1000, code 5 and a margin of 1.08, the limit is 0.8 / 1.08 * 1000,
    // rounded up to 741 ticks.
    return collects_in_time(level, scaled(shares[option.bits_rule - 1], level.count(CELL_ID::COIN)),
                            scaled(factor, level.time_target()));
}

} // namespace

DailyOption read_daily_option(std::string_view word) {
    // A copy, so that counting up the code below leaves the table alone.
    for (auto [name, option] : challenges) {
        if (word == name) {
            return option;
        }
        for (const float factor : factors) {
            // Counts in step with the factors: "time*1.1" matches the second one and gets code 2.
            ++option.target_code;
            if (word == fmt::format("{}*{}", name, factor)) {
                return option;
            }
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is not taps, time, bits100, bits75, bits50 or bits20, alone or times "
                                         "one of {}",
                                         word, fmt::join(factors, " ")));
}

DailyOption usual_daily_option(int level_number, int option) {
    // The seven pairs repeat, so level 8 gets the options of level 1.
    return read_daily_option(usual_options[(level_number - 1) % std::ssize(usual_options)][option]);
}

DailyOption settle_daily_option(const Level& level, DailyOption option) {
    if (option.type == 0 || option.target_code != 0) {
        return option;
    }
    // "taps" and "time" settle on code 2, as 1 / 1.08 is below 1 and 1.1 / 1.08 is not. If no code
    // passes, the last one tried, 4, stays, and is_achievable has the final word.
    for (const int code : codes_from_tightest) {
        option.target_code = code;
        if (is_met(level, option, room)) {
            break;
        }
    }
    return option;
}

bool is_achievable(const Level& level, DailyOption option) {
    const auto is_code = [](int code, auto last) { return code >= 1 && code <= last; };
    // The ranges are checked first because is_met uses the codes as indexes. A code of 0 fails
    // too, so an unsettled option is never achievable.
    return is_code(option.type, bits_challenge) && is_code(option.bits_rule, std::ssize(shares)) &&
           is_code(option.target_code, std::ssize(factors)) && is_met(level, option, 1);
}

} // namespace zuv
