/*
 * Words the daily challenge from its shared, decoded factors. The description decodes them first,
 * since the type, the limits and the time are read from there; the progress text does not decode,
 * so it relies on that having happened earlier.
 */
#include "competitions/daily/daily_texts.h"

#include "state/play_time.h"
#include "state/store/daily_challenge.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::DAILY_challenges {
namespace {

/// Put in front of the taps of the description; empty.
const std::string condition;

// The target is kept in hundredths of a second: 4550 becomes 45.5 seconds before it is formatted.
std::string time_limit() {
    return play_time::text(static_cast<float>(time_target) / 100.0F);
}

} // namespace

std::string get_level_description() {
    decode_challenge();
    switch (challenge_type) {
    case ChallengeType::taps:
        return fill_text(Text_Data::DAILY_complete_in_01, condition + std::to_string(taps_limit()));
    case ChallengeType::time:
        return fill_text(Text_Data::DAILY_complete_in_02, time_limit());
    case ChallengeType::bits:
        return fill_text(Text_Data::DAILY_collect_bits_in_01, bits_target(target_coins), time_limit());
    default:
        return "hello - no condition set";
    }
}

std::string get_level_target(int taps, int coins_collected, int coins_in_level, float timer) {
    // Stored for every challenge type, before the switch, because the bits case prints it as the
    // limit.
    target_coins = bits_target(coins_in_level);
    const std::string times = fmt::format("{}/{}", play_time::text(timer), time_limit());
    switch (challenge_type) {
    case ChallengeType::taps:
        return fmt::format("{}/{}", taps, taps_limit());
    case ChallengeType::time:
        return times;
    case ChallengeType::bits:
        return fmt::format("{}/{}\n{}", coins_collected, target_coins, times);
    default:
        return "target";
    }
}

} // namespace zuv::DAILY_challenges
