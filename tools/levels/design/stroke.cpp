/*
 * Paints strokes by first laying them out as a list of dabs and only then touching the level. The
 * place and pattern give the first dabs, each repeat enlarges the whole list in turn, and painting
 * follows the list's order, so later dabs cover earlier ones. Starts and widths are in half
 * columns throughout, and starts may leave the range of the ring because `cell_at` wraps them.
 */
#include "levels/design/stroke.h"

#include "core/level/disc_grid.h"
#include "levels/design/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zuv {
namespace {

// Leaves the cell as it was, whereas '_' paints it empty.
constexpr char untouched = '.';
constexpr std::string_view digits = "0123456789";
constexpr std::string_view fine_word = "fine";
constexpr std::string_view mirror_word = "mirror";
// Repeats multiply each other, so the limit is checked after each one.
constexpr std::size_t most_dabs = 100'000;

/// One letter of a pattern in its place. The start and the width are in half columns.
struct Dab {
    // May lie outside the disc until `paint` checks it.
    int ring = 0;
    int start = 0;
    int width = 0;
    CELL_ID kind = CELL_ID::NONE;
};
using Dabs = std::vector<Dab>;

/// Cuts `text` at the first `mark` and gives what followed it, or `otherwise` if there is none.
std::string_view cut_off(std::string_view& text, std::string_view marks, std::string_view otherwise,
                         bool keep_mark = false) {
    const std::size_t at = text.find_first_of(marks);
    if (at == std::string_view::npos) {
        return otherwise;
    }
    // A kept mark serves as the sign of the number that follows, as in "+3" or "-3".
    const std::string_view rest = text.substr(keep_mark ? at : at + 1);
    text = text.substr(0, at);
    return rest;
}

/// "#3.2" is "###..".
std::string spell_out(std::string_view pattern) {
    std::string letters;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        if (letter != untouched && !kind_of_letter(letter)) {
            throw std::runtime_error(fmt::format("'{}' is not a kind of cell", letter));
        }
        // The end of the count after the letter. For "#3.2" it is 2 and the count is "3"; for a
        // bare letter it is 1 and the letter stands once.
        const std::size_t end = std::min(pattern.find_first_not_of(digits, 1), pattern.size());
        letters.append(end == 1 ? 1 : read_number(pattern.substr(1, end - 1), 1, half_column_count), letter);
        pattern.remove_prefix(end);
    }
    return letters;
}

/// The half columns at which the pattern starts: those listed, or else all round the ring.
std::vector<int> starts_of(std::string_view columns, int length) {
    std::vector<int> starts;
    // The length must not be 0, as it divides here. Without columns the pattern has to tile the
    // ring: four letters of full width take 8 of 64 half columns and start 8 times, while three
    // would leave a gap of 4.
    if (length > half_column_count || (columns.empty() && half_column_count % length != 0)) {
        throw std::runtime_error(fmt::format("a pattern of {} columns does not {}", length / 2.0,
                                             columns.empty() ? "go evenly into 32; give it a place with @" : "fit"));
    }
    for (int start = 0; columns.empty() && start < half_column_count; start += length) {
        starts.push_back(start);
    }
    for (const auto column : std::views::split(columns, ',')) {
        // Column 3 starts at half column 6.
        starts.push_back(2 * read_number({column.begin(), column.end()}, -half_column_count, half_column_count));
    }
    return starts;
}

Dabs lay_out(std::string_view place, const std::string& letters, int width, bool is_repeated) {
    // The columns are cut off before the ring range, since a column may have a minus sign, as in
    // "12@-3". A pattern with repeats and no columns starts at column 0 instead of filling the
    // ring, because the repeats spread it.
    const std::string_view columns = cut_off(place, "@", is_repeated ? "0" : "");
    // A single ring is a range from itself to itself, and "14-12" means the same as "12-14".
    const std::string_view other_ring = cut_off(place, "-", place);
    const auto [low, high] =
        std::minmax({read_number(place, first_ring, last_ring), read_number(other_ring, first_ring, last_ring)});
    Dabs dabs;
    for (const int start : starts_of(columns, width * static_cast<int>(letters.size()))) {
        for (int ring = low; ring <= high; ++ring) {
            for (int letter = 0; letter < std::ssize(letters); ++letter) {
                // An untouched letter has no kind and gives no dab, but still takes up its width.
                if (const auto kind = kind_of_letter(letters[letter])) {
                    dabs.push_back({ring, start + letter * width, width, *kind});
                }
            }
        }
    }
    return dabs;
}

/// "mirror8" adds the reflection within columns 0 to 7; "mirror" that within the whole ring.
void add_reflection(Dabs& dabs, std::string_view span) {
    const int columns = span.empty() ? column_count : read_number(span, 0, half_column_count);
    // Walks over a copy, because adding to the list can move its elements.
    for (Dab dab : Dabs(dabs)) {
        // The right edge becomes the left one, hence the width. With "mirror8", a dab at column 1
        // has start 2 and width 2; it moves to 16 - 2 - 2 = 12, which is column 6.
        dab.start = 2 * columns - dab.start - dab.width;
        dabs.push_back(dab);
    }
}

/// "x5+3^2" makes five copies, each 3 columns on and 2 rings out. With no step they are spread round the disc.
void add_copies(Dabs& dabs, std::string_view repeat) {
    // The rise goes first, or the minus sign in "x5^-2" would be taken for a step.
    const std::string_view rise = cut_off(repeat, "^", "");
    const std::string_view step = cut_off(repeat, "+-", "", true);
    const int copies = read_number(repeat, 1, column_count);
    const int rings = rise.empty() ? 0 : read_number(rise, -last_ring, last_ring);
    // Each copy is made from these, not from the growing list, so five copies stay five.
    const Dabs first = dabs;
    for (int copy = 1; copy < copies; ++copy) {
        // Rounds to the nearest column: on 32 columns, x5 puts its copies at 0, 6, 13, 19 and 26.
        const int columns = step.empty() ? (copy * column_count + copies / 2) / copies
                                         : copy * read_number(step, -column_count, column_count);
        for (const Dab& dab : first) {
            dabs.push_back({dab.ring + copy * rings, dab.start + 2 * columns, dab.width, dab.kind});
        }
    }
}

void apply_repeat(Dabs& dabs, std::string_view word) {
    if (word.starts_with(mirror_word)) {
        add_reflection(dabs, word.substr(mirror_word.size()));
    } else if (word.starts_with('x')) {
        add_copies(dabs, word.substr(1));
    } else {
        throw std::runtime_error(fmt::format("\"{}\" is not a repeat such as x4, x5+3^2 or mirror8", word));
    }
    if (dabs.size() > most_dabs) {
        throw std::runtime_error("too many repeats");
    }
}

void paint(Level& level, const Dab& dab) {
    if (dab.ring < first_ring || dab.ring > last_ring) {
        throw std::runtime_error(
            fmt::format("a copy falls in ring {}, outside {} to {}", dab.ring, first_ring, last_ring));
    }
    if (dab.width == 1 && !Utilities::is_fine_layer(dab.ring)) {
        throw std::runtime_error(fmt::format("ring {} has no half columns", dab.ring));
    }
    // Runs backwards because on a coarse ring both halves are the same cell. The coin, at half 0,
    // must be written last, or the empty spare would erase it.
    for (int half = dab.width - 1; half >= 0; --half) {
        // One letter is one coin, even where its column is two cells.
        const bool is_spare = dab.kind == CELL_ID::COIN && half > 0;
        level.set_cell(cell_at(dab.ring, dab.start + half), is_spare ? CELL_ID::NONE : dab.kind);
    }
}

} // namespace

void paint_stroke(Level& level, std::span<const std::string> words, std::span<const std::string> group_repeats) {
    if (words.size() < 2) {
        throw std::runtime_error("a stroke needs a pattern after its place");
    }
    std::vector<std::string> repeats(words.begin() + 2, words.end());
    // The group's repeats come last, so they act on the stroke with its own repeats already done.
    repeats.insert(repeats.end(), group_repeats.begin(), group_repeats.end());
    // `fine` is a width and not a repeat, so it is taken out before the list is applied. It may
    // stand in the stroke or in its group.
    const int width = std::erase(repeats, fine_word) > 0 ? 1 : 2;

    Dabs dabs = lay_out(words[0], spell_out(words[1]), width, !repeats.empty());
    for (const std::string& repeat : repeats) {
        apply_repeat(dabs, repeat);
    }
    for (const Dab& dab : dabs) {
        paint(level, dab);
    }
}

void turn_level(Level& level, int columns) {
    // Cells are read from this copy, since the turned level overwrites cells that are still to be
    // moved.
    const Level before = level;
    for (int ring = first_ring; ring <= last_ring; ++ring) {
        for (int half = 0; half < half_column_count; ++half) {
            level.set_cell(cell_at(ring, half + 2 * columns), before.cell(cell_at(ring, half)));
        }
    }
}

} // namespace zuv
