/*
 * Keeps the fading cells in a fixed list where index 0 marks a free place, so a scan can stop at
 * the first one. A touch adds a cell or restarts its countdown. Each tick counts down and turns
 * expired cells into bits of gone_.
 */
#include "core/rules/cell_changes.h"

#include "core/rules/hash_mix.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zuv {
namespace {

/// The countdown starts here and the cell goes when it reaches 1.
constexpr int fade_state = 10;
/// The touches that a cell outlasts.
constexpr int fade_time_to_empty = 24;

} // namespace

void CellChanges::set_platform_to_activated(int index) {
    const auto cell = std::ranges::find_if(
        fading_, [index](const FadingCell& fading) { return fading.index == index || fading.index == 0; });
    // The list is full and this cell is not in it, so it goes without fading.
    if (cell == fading_.end()) {
        remove(index);
        return;
    }
    cell->index = static_cast<std::uint16_t>(index);
    cell->countdown = fade_state;
    ++cell->touches;
}

void CellChanges::step_fade_cells() {
    auto kept = fading_.begin();
    for (FadingCell& place : fading_) {
        if (place.index == 0) {
            break;
        }
        // The place is emptied before the cell is written back, so survivors close up: when B of
        // A, B, C goes, A, C and a free place remain.
        FadingCell cell = std::exchange(place, {});
        --cell.countdown;
        // Without a new touch, the countdown falls from 10 to 1 on the ninth tick; a 25th touch
        // removes the cell at the next tick.
        if (cell.countdown == 1 || cell.touches > fade_time_to_empty) {
            remove(cell.index);
        } else {
            *kept++ = cell;
        }
    }
}

std::uint64_t CellChanges::hash() const {
    std::uint64_t hash = 0;
    for (const std::uint64_t word : gone_) {
        hash = hash_mix(hash, word);
    }
    for (const FadingCell& cell : fading_) {
        if (cell.index == 0) {
            break;
        }
        hash = hash_mix(hash, std::bit_cast<std::uint32_t>(cell));
    }
    return hash;
}

} // namespace zuv
