#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// Where things stand in a level array. The header takes the place of rings 0 and 1, which hold no cells.
namespace level_index {

inline constexpr int reserved = 0;
/// Daily option k is three values from `daily_options + 3 * k`: type, bits rule, target code.
inline constexpr int daily_options = 16;
inline constexpr int background = 32;
inline constexpr int taps_target = 34;
inline constexpr int time_target = 35;
inline constexpr int camera_effect = 40;
inline constexpr int shape_effects = 41;
inline constexpr int first_cell = 64;
/// The end of ring 25: of the cells that can be painted or hold a coin, and of the short form.
inline constexpr int editable_end = 1024;
/// The end of ring 26.
inline constexpr int cells_end = 1088;
inline constexpr int same_solutions = 1099;
inline constexpr int taps_solution = 1100;
inline constexpr int time_solution = 1300;

} // namespace level_index

inline constexpr int daily_option_count = 3;
inline constexpr int background_count = 59;
/// The background whose colour changes in play.
inline constexpr int dynamic_background = 58;
inline constexpr int camera_effect_count = 15;
inline constexpr int shape_effect_count = 6;
inline constexpr int same_solutions_marker = 55555;
inline constexpr int solution_length = 200;

/// The ticks of one play's taps, in order, and then zeros. A first entry of 0 means no usable solution.
using TapList = std::array<int, solution_length>;

/// The entries before the first 0.
std::span<const int> taps_of(const TapList& list);

/// The values of a text of comma-separated 32-bit integers, or nothing if any piece is not one.
std::optional<std::vector<int>> read_level_text(std::string_view text);
std::string write_level_text(std::span<const int> values);

} // namespace zuv
