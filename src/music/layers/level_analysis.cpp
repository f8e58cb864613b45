/*
 * Reads a level's cells and derives from them what the music needs. One analysis picks a glitch
 * clip for each column from how much it differs from the next, one measures how full the bands of
 * rings are in each half of the disc, and `find_bass_groups` gathers touching ability cells of one
 * kind into groups. They share the small cell tests at the top, which treat coins as open space.
 * `Grouping` has to be given its rings from the lowest up and finished once, at the end.
 */
#include "music/layers/level_analysis.h"

#include "core/level/disc_grid.h"

#include <algorithm>

namespace zuv {
namespace {

using Utilities::cell_index;
using Utilities::is_fine_layer;

constexpr int columns = GlobalSettings::SEGMENTS_IN_LOWER_LAYER;
constexpr int top_ring = GlobalSettings::MAX_LAYERS_IN_DATA - 1;
constexpr int bass_rings = 24;
constexpr int no_group = -1;

int value_at(const Level& level, int ring, int segment) {
    return level.values()[cell_index(ring, segment)];
}

bool is_solid(const Level& level, int ring, int segment) {
    const int value = value_at(level, ring, segment);
    return value != static_cast<int>(CELL_ID::NONE) && value != static_cast<int>(CELL_ID::COIN);
}

// Normal cells are solid but form no group, so what remains is the cells with an ability, deadly
// ones included.
bool is_groupable(const Level& level, int ring, int segment) {
    return is_solid(level, ring, segment) && value_at(level, ring, segment) != static_cast<int>(CELL_ID::NORMAL);
}

/// On a fine ring this looks at the cells `segment` and `segment` + 1.
bool is_column_solid(const Level& level, int ring, int segment) {
    return is_solid(level, ring, segment) || (is_fine_layer(ring) && is_solid(level, ring, segment + 1));
}

// Ring 0 is returned without being tested, so it stands for an empty column as well.
int top_of_column(const Level& level, int column) {
    int ring = top_ring;
    while (ring > 0 && !is_column_solid(level, ring, column)) {
        --ring;
    }
    return ring;
}

PadPulseLevelAnalysis::Shares busy_shares(const Level& level, int first_column) {
    constexpr int first_ring = 2;
    constexpr int rings_per_band = 3;
    PadPulseLevelAnalysis::Shares shares{};
    for (int ring = first_ring; ring <= top_ring; ++ring) {
        for (int column = first_column; column < first_column + columns / 2; ++column) {
            if (is_column_solid(level, ring, is_fine_layer(ring) ? 2 * column : column)) {
                // Rings 2 to 4 fall into band 0 and rings 5 to 7 into band 1. `Shares` needs a
                // band for `top_ring` too, as the index is not checked.
                ++shares[(ring - first_ring) / rings_per_band];
            }
        }
    }
    // A half without a solid column has a maximum of 0; dividing by 1 instead leaves its shares at
    // 0.
    const float busiest = std::max(std::ranges::max(shares), 1.0F);
    for (float& share : shares) {
        share /= busiest;
    }
    return shares;
}

/// Gathers the cells into groups, ring by ring.
class Grouping {
public:
    // Keeps a reference, so the level has to outlive the grouping.
    explicit Grouping(const Level& level) : level_(level), group_of_(level.values().size(), no_group) {}

    void add_ring(int ring) {
        // Starting at an open cell meets every run from its left end, also one that lies across the top of the disc.
        const int count = Utilities::GetNumberOfSegmentsInLayer(ring);
        // On a ring without an open cell this ends at `count`, and the loop below still makes one
        // full round.
        int first = 0;
        while (first < count && is_groupable(level_, ring, first)) {
            ++first;
        }
        // Runs past the ring's last segment to reach the cells before `first`, and relies on
        // `cell_index` to wrap them round.
        for (int segment = first; segment < first + count; ++segment) {
            if (is_groupable(level_, ring, segment)) {
                add_cell(cell_index(ring, segment));
            }
        }
    }

    std::vector<PlatformInfo> finish() {
        for (int index = 0; index < std::ssize(group_of_); ++index) {
            const int group = group_of_[index];
            // A cell is exposed when the ring on either side of it holds another group or none at
            // that place; neighbours along its own ring do not matter. This needs the finished
            // groups, as a later ring can still cover a cell.
            if (group != no_group && (group_beside(index, 0, 1) != group || group_beside(index, 0, -1) != group)) {
                groups_[group].exposedIndexes.push_back(index);
            }
        }
        // Gives the groups away, so a second call would have none to fill.
        return std::move(groups_);
    }

private:
    /// The music is built before the disc has turned.
    int group_beside(int index, int segments, int layers) const {
        const int neighbour = Utilities::GetCellOffsetFromIndex(index, segments, layers, 0);
        return neighbour >= 1 ? group_of_[neighbour] : no_group;
    }

    /// A cell that touches two groups of its kind joins the earlier, and they stay apart.
    void add_cell(int index) {
        const int kind = level_.values()[index];
        // Starts one past the last group, which stands for a new one. With four groups made, it
        // stays 4 unless a neighbour of the same kind lowers it.
        int group = static_cast<int>(groups_.size());
        // Rings are added upwards and cells from left to right, so the cells to the left and below
        // are the ones that can have a group already.
        for (const int neighbour : {group_beside(index, -1, 0), group_beside(index, 0, -1)}) {
            if (neighbour != no_group && groups_[neighbour].cellType == kind) {
                group = std::min(group, neighbour);
            }
        }
        if (group == std::ssize(groups_)) {
            groups_.push_back({.cellType = kind, .layerOccupied = Utilities::ConvertIndexToLayer(index)});
        }
        group_of_[index] = group;
    }

    const Level& level_;
    std::vector<int> group_of_;
    std::vector<PlatformInfo> groups_;
};

} // namespace

std::array<int, steps_per_loop> GlitchHitLevelAnalysis::AnalyseLevelForMelodies(const Level& level, int totalSounds) {
    std::array<int, steps_per_loop> clips{};
    for (int column = 0; column < columns; ++column) {
        // The disc is round, so the last column is compared with the first.
        const int next = (column + 1) % columns;
        // Columns whose tops are level keep clip 0.
        if (top_of_column(level, column) == top_of_column(level, next)) {
            continue;
        }
        int differences = 0;
        for (int ring = 0; !is_fine_layer(ring); ++ring) {
            differences += is_solid(level, ring, column) != is_solid(level, ring, next) ? 1 : 0;
        }
        // The count is held to the last clip: with four sounds, six differences give clip 3.
        // Without sounds the inner maximum gives 0 rather than -1.
        clips[column] = std::min(differences, std::max(totalSounds - 1, 0));
    }
    return clips;
}

PadPulseLevelAnalysis PadPulseLevelAnalysis::AnalyseLevelForMelodies(const Level& level) {
    return {busy_shares(level, 0), busy_shares(level, columns / 2)};
}

std::vector<PlatformInfo> find_bass_groups(const Level& level) {
    Grouping grouping(level);
    for (int ring = 0; ring < bass_rings; ++ring) {
        grouping.add_ring(ring);
    }
    return grouping.finish();
}

} // namespace zuv
