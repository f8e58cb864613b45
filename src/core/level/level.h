#pragma once

#include "core/level/cell.h"
#include "core/level/global_settings.h"
#include "core/level/level_array.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuv {

/// One of a level's ways of being a daily challenge, in the codes that the editor stores.
struct DailyOption {
    int type = 0;        ///< 1 taps, 2 time, 3 bits; 0 when the option is not set.
    int bits_rule = 0;   ///< 1 to 4: 1, 0.75, 0.5 or 0.2 times the level's bits.
    int target_code = 0; ///< 1 to 8: perfect, or 1.1, 1.25, 1.5, 0.8, 0.6, 0.4 or 0.9 times that.

    bool operator==(const DailyOption&) const = default;
};

enum class SolutionKind { taps, time };

/// A level that is safe to build and play, wherever it came from. It always has the full 1,500 values: missing ones
/// read 0, an unknown cell is a plain solid, and an unknown background or camera effect is 0.
class Level {
public:
    /// An empty disc.
    Level() = default;

    /// Nothing if the text is not a list of at least 1,024 integers. The caller reports that.
    static std::optional<Level> from_text(std::string_view text);
    static std::optional<Level> from_values(std::span<const int> values);

    std::span<const int> values() const { return values_; }
    std::string text() const;
    /// The header and rings 2 to 25, without the solutions.
    std::string short_text() const;

    /// NONE outside rings 2 to 26.
    CELL_ID cell(int index) const;
    /// Does nothing outside rings 2 to 26.
    void set_cell(int index, CELL_ID kind);
    /// The cells of a kind that are built: coins in rings 2 to 25, platforms in rings 2 to 26.
    int count(CELL_ID kind) const;
    /// Rings 2 to 25 hold no platform.
    bool has_only_coins() const;

    int background() const { return values_[level_index::background]; }
    void set_background(int index);
    int camera_effect() const { return values_[level_index::camera_effect]; }
    void set_camera_effect(int index);
    /// `effect` is below `shape_effect_count`.
    bool shape_effect(int effect) const;
    void set_shape_effect(int effect, bool on);

    int taps_target() const { return values_[level_index::taps_target]; }
    void set_taps_target(int taps) { values_[level_index::taps_target] = taps; }
    /// In hundredths of a second, which are ticks.
    int time_target() const { return values_[level_index::time_target]; }
    void set_time_target(int hundredths) { values_[level_index::time_target] = hundredths; }

    /// `option` is below `daily_option_count`. The codes are as stored, so a reader must allow for unknown ones.
    DailyOption daily_option(int option) const;
    void set_daily_option(int option, DailyOption codes);

    bool has_solutions() const { return values_[level_index::taps_solution] > 0; }
    TapList solution(SolutionKind kind) const;
    /// Keeps the first 200 ticks.
    void set_solution(SolutionKind kind, std::span<const int> ticks);
    /// One play holds both the fewest taps and the best time.
    bool same_solutions() const { return values_[level_index::same_solutions] == same_solutions_marker; }
    void set_same_solutions(bool same) { values_[level_index::same_solutions] = same ? same_solutions_marker : 0; }

    bool operator==(const Level&) const = default;

private:
    std::array<int, GlobalSettings::main_array_length> values_{};
};

} // namespace zuv
