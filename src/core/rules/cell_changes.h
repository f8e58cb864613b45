#pragma once

#include "core/level/level_array.h"
#include "core/rules/course.h"

#include <array>
#include <cstdint>

namespace zuv {

/// How an attempt has changed its course: the coins collected, and the fade cells that are fading or have faded.
/// An index here is one whose `Course::cell` is not NONE.
class CellChanges {
public:
    bool is_gone(int index) const { return (gone_[word_of(index)] & bit_of(index)) != 0; }
    void remove(int index) { gone_[word_of(index)] |= bit_of(index); }
    void restore(int index) { gone_[word_of(index)] &= ~bit_of(index); }

    /// The player touched this fade cell. It goes soon after the last touch, or at once when touched too often.
    void set_platform_to_activated(int index);
    /// One tick for the cells that are fading.
    void step_fade_cells();
    bool is_any_fading() const { return fading_.front().index != 0; }

    std::uint64_t hash() const;
    bool operator==(const CellChanges&) const = default;

private:
    struct FadingCell {
        std::uint16_t index = 0;
        std::uint8_t countdown = 0;
        std::uint8_t touches = 0;

        bool operator==(const FadingCell&) const = default;
    };

    static constexpr int word_bits = 64;
    /// As many as the player can touch within one countdown: in each of its nine ticks, the wall probe, a landing or
    /// a head hit, and the edge report can each find another one.
    static constexpr int most_fading = 27;

    static constexpr unsigned word_of(unsigned index) { return (index - level_index::first_cell) / word_bits; }
    static constexpr std::uint64_t bit_of(unsigned index) { return std::uint64_t{1} << (index % word_bits); }

    std::array<std::uint64_t, (Course::last_cell - level_index::first_cell) / word_bits + 1> gone_{};
    /// In the order of their first touch, with the free places last.
    std::array<FadingCell, most_fading> fading_{};
};

} // namespace zuv
