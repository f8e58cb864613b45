/*
 * Translates between the game's cells and places and the short text that designs and reports use.
 * Columns are the common measure: a ring of fine cells has two cells to a column, so positions
 * inside the code are often in half columns, and names show halves as .5.
 */
#include "levels/design/notation.h"

#include "core/level/disc_grid.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zuv {
namespace {

/// By `CELL_ID`.
constexpr std::string_view letters = "_#XJSFToKD";
// In the same order as `letters`: 'K' and "sticky" are both at index 8.
constexpr std::string_view names[] = {"empty", "plain",    "death", "jump",   "speed",
                                      "float", "teleport", "coin",  "sticky", "fade"};

} // namespace

char letter_of(CELL_ID kind) {
    return letters[static_cast<std::size_t>(kind)];
}

std::optional<CELL_ID> kind_of_letter(char letter) {
    const std::size_t kind = letters.find(letter);
    return kind == std::string_view::npos ? std::nullopt : std::optional(static_cast<CELL_ID>(kind));
}

std::string_view kind_name(CELL_ID kind) {
    return names[static_cast<std::size_t>(kind)];
}

// On a coarse ring, half columns 6 and 7 both give segment 3. The wrap must come before the
// halving: -1 / 2 is 0 in C++, which would pick the first column and not the last.
int cell_at(int ring, int half_column) {
    const int wrapped = Utilities::Modulas(half_column, half_column_count);
    return Utilities::cell_index(ring, Utilities::is_fine_layer(ring) ? wrapped : wrapped / 2);
}

// Segment 7 of a fine ring is column 3.5.
std::string cell_name(int index) {
    const int ring = Utilities::ConvertIndexToLayer(index);
    const double segment = Utilities::ConvertIndexToSegment(index);
    return fmt::format("{}@{}", ring, Utilities::is_fine_layer(ring) ? segment / 2 : segment);
}

DiscPlace place_of(const AttemptState& state) {
    using Utilities::full_turn;
    // Half the player's height is added to reach the middle. A negative result lies across the
    // centre, so it becomes a positive ring half a turn further on.
    const float rings = (state.player.height + GlobalSettings::PLAYER_HEIGHT / 2) / GlobalSettings::LAYER_THICKNESS;
    const float angle = state.disc.rotationValue + (rings < 0 ? Utilities::half_turn : 0.0F);
    return {std::abs(rings), Utilities::Modulas(angle, full_turn) / full_turn * column_count};
}

std::string place_name(const AttemptState& state) {
    const DiscPlace place = place_of(state);
    return fmt::format("{}{}@{:.1f}{}", state.player.height < 0 ? "v" : "", static_cast<int>(place.ring), place.column,
                       state.player.currentDirection > 0 ? '>' : '<');
}

int read_number(std::string_view word, int least, int most) {
    // `std::from_chars` accepts no plus sign, so a step such as "+3" loses it first.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Words such as "3x" stop before their end, and empty or overflowing ones give an error; each
    // is refused.
    if (error != std::errc{} || stop != digits.data() + digits.size() || value < least || value > most) {
        throw std::runtime_error(fmt::format("\"{}\" is not a whole number from {} to {}", word, least, most));
    }
    return value;
}

} // namespace zuv
