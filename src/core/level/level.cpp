/*
 * Turns untrusted numbers into a fixed array whose cells, background and camera effect are always
 * in range, and gives typed access to it. Text is parsed first and then goes through the same
 * checks as raw values. The setters keep those ranges afterwards, so readers can cast a stored
 * cell straight to its kind.
 */
#include "core/level/level.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace zuv {
namespace {

constexpr bool is_below(int value, int count) {
    return value >= 0 && value < count;
}

constexpr bool is_cell(int index) {
    return index >= level_index::first_cell && index < level_index::cells_end;
}

// Codes outside 0 to 9 become a plain solid: both -3 and 10 (`MAX`) are stored as 1.
constexpr int known_cell(int value) {
    return is_below(value, static_cast<int>(CELL_ID::MAX)) ? value : static_cast<int>(CELL_ID::NORMAL);
}

int shape_effect_index(int effect) {
    // The assert vanishes under NDEBUG, so keeping the effect in range is the caller's duty.
    assert(is_below(effect, shape_effect_count));
    return level_index::shape_effects + effect;
}

// Option 2 starts at 16 + 3 * 2 = 22 and ends at 24, well before the background at 32.
int daily_option_index(int option) {
    constexpr int codes_per_option = 3;
    assert(is_below(option, daily_option_count));
    return level_index::daily_options + codes_per_option * option;
}

constexpr int solution_index(SolutionKind kind) {
    return kind == SolutionKind::taps ? level_index::taps_solution : level_index::time_solution;
}

} // namespace

std::optional<Level> Level::from_text(std::string_view text) {
    const auto values = read_level_text(text);
    return values ? from_values(*values) : std::nullopt;
}

std::optional<Level> Level::from_values(std::span<const int> values) {
    // The short form, exactly 1,024 values, is the least accepted; ring 26 and the solutions then
    // stay 0.
    if (values.size() < level_index::editable_end) {
        return std::nullopt;
    }
    Level level;
    // Values past the 1,500th are ignored.
    std::copy_n(values.begin(), std::min(values.size(), level.values_.size()), level.values_.begin());
    // Equality compares the whole array, so clearing this slot keeps its input from making two
    // levels differ.
    level.values_[level_index::reserved] = 0;
    // Passing the copied value back through its setter replaces an unknown one with 0.
    level.set_background(level.background());
    level.set_camera_effect(level.camera_effect());
    for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
        level.values_[index] = known_cell(level.values_[index]);
    }
    return level;
}

std::string Level::text() const {
    return write_level_text(values_);
}

std::string Level::short_text() const {
    return write_level_text(values().first(level_index::editable_end));
}

CELL_ID Level::cell(int index) const {
    return is_cell(index) ? static_cast<CELL_ID>(values_[index]) : CELL_ID::NONE;
}

void Level::set_cell(int index, CELL_ID kind) {
    if (is_cell(index)) {
        values_[index] = known_cell(static_cast<int>(kind));
    }
}

int Level::count(CELL_ID kind) const {
    // Coins in ring 26 are left out, while its platforms count.
    const int end = kind == CELL_ID::COIN ? level_index::editable_end : level_index::cells_end;
    return static_cast<int>(
        std::count(values_.begin() + level_index::first_cell, values_.begin() + end, static_cast<int>(kind)));
}

bool Level::has_only_coins() const {
    return std::all_of(values_.begin() + level_index::first_cell, values_.begin() + level_index::editable_end,
                       [](int value) { return Utilities::IsCellUnoccupied(static_cast<CELL_ID>(value)); });
}

void Level::set_background(int index) {
    values_[level_index::background] = is_below(index, background_count) ? index : 0;
}

void Level::set_camera_effect(int index) {
    values_[level_index::camera_effect] = is_below(index, camera_effect_count) ? index : 0;
}

bool Level::shape_effect(int effect) const {
    // Stored values are not normalised on loading, so anything but 1, such as 2, reads as off.
    return values_[shape_effect_index(effect)] == 1;
}

void Level::set_shape_effect(int effect, bool on) {
    values_[shape_effect_index(effect)] = on ? 1 : 0;
}

DailyOption Level::daily_option(int option) const {
    const int first = daily_option_index(option);
    return {.type = values_[first], .bits_rule = values_[first + 1], .target_code = values_[first + 2]};
}

void Level::set_daily_option(int option, DailyOption codes) {
    const int first = daily_option_index(option);
    values_[first] = codes.type;
    values_[first + 1] = codes.bits_rule;
    values_[first + 2] = codes.target_code;
}

TapList Level::solution(SolutionKind kind) const {
    TapList ticks{};
    std::copy_n(values_.begin() + solution_index(kind), ticks.size(), ticks.begin());
    return ticks;
}

void Level::set_solution(SolutionKind kind, std::span<const int> ticks) {
    for (std::size_t tap = 0; tap < solution_length; ++tap) {
        // Zeros overwrite the rest of an older, longer solution. The time solution's last slot is
        // 1300 + 199 = 1499, the end of the array.
        values_[solution_index(kind) + tap] = tap < ticks.size() ? ticks[tap] : 0;
    }
}

} // namespace zuv
