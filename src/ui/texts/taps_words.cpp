/*
 * Picks the singular for exactly 1, so 0 takes the plural.
 */
#include "ui/texts/taps_words.h"

#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv {

std::string taps_words(int taps) {
    return fmt::format("{} {}", taps, taps == 1 ? Text_Data::PLAY_tap : Text_Data::PLAY_taps);
}

} // namespace zuv
