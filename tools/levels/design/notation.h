#pragma once

#include "core/level/cell.h"
#include "core/rules/attempt_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// How designs and reports write cells and places.
namespace zuv {

inline constexpr int first_ring = 2;
inline constexpr int last_ring = GlobalSettings::MAX_LAYERS_IN_DATA - 1;
/// Every ring has this many columns. From ring 20 on, a column is two cells.
inline constexpr int column_count = GlobalSettings::SEGMENTS_IN_LOWER_LAYER;
inline constexpr int half_column_count = GlobalSettings::SEGMENTS_IN_HIGHER_LAYER;

/// In the order in which the worlds bring them in.
inline constexpr std::array special_kinds = {CELL_ID::JUMP,     CELL_ID::SPEED,  CELL_ID::DEATH, CELL_ID::FLOAT,
                                             CELL_ID::TELEPORT, CELL_ID::STICKY, CELL_ID::FADE};

char letter_of(CELL_ID kind);
std::optional<CELL_ID> kind_of_letter(char letter);
std::string_view kind_name(CELL_ID kind);

/// The cell that covers a half column, which wraps round the ring.
int cell_at(int ring, int half_column);
/// Such as "12@3".
std::string cell_name(int index);

/// Where on the disc the middle of the player is.
struct DiscPlace {
    float ring = 0;
    float column = 0;
};
DiscPlace place_of(const AttemptState& state);
/// Such as "12@3.5>": the ring, the column and the direction, after "v" when the player is below the centre.
std::string place_name(const AttemptState& state);

/// Throws unless the whole word is a number from `least` to `most`.
int read_number(std::string_view word, int least, int most);

} // namespace zuv
