#pragma once

#include "core/level/cell.h"

#include <array>
#include <string>

/// The ten slots of the editor's palette. Their order is not the kinds' order: slot 1 is the eraser, slot 2 the coin,
/// and death sits at slot 5.
namespace zuv::palette_slots {

inline constexpr int slot_count = 10;
inline constexpr int eraser_slot = 1;
inline constexpr int coin_slot = 2;

struct Slot {
    CELL_ID paints;
    /// Its row of the help column.
    const std::string* help;
};

/// By slot.
const std::array<Slot, slot_count>& slots();
CELL_ID kind_of(int slot);
/// The slot whose kind is `kind`; -1 for none.
int slot_of(CELL_ID kind);

} // namespace zuv::palette_slots
