#pragma once

#include "core/level/level.h"
#include "music/music_clock.h"

#include <array>
#include <vector>

// What the music reads from a level's layout. The level's header lies where rings 0 and 1 would, and the glitch and
// bass analyses take its values for cells; every level's music depends on that.
namespace zuv {

namespace GlitchHitLevelAnalysis {

/// For each step, the glitch clip that marks a change in the level's outline after that column: the more the two
/// columns differ, the higher its number, up to `totalSounds` - 1. 0 means no glitch.
std::array<int, steps_per_loop> AnalyseLevelForMelodies(const Level& level, int totalSounds);

} // namespace GlitchHitLevelAnalysis

/// How busy each band of three rings is in each half of the disc, as a share of that half's busiest band.
struct PadPulseLevelAnalysis {
    static constexpr std::size_t band_count = 8;
    using Shares = std::array<float, band_count>;

    static PadPulseLevelAnalysis AnalyseLevelForMelodies(const Level& level);

    Shares percentagePerChordA{};
    Shares percentagePerChordB{};
};

/// Touching ability cells of one kind, which earn one bass line between them.
struct PlatformInfo {
    int cellType = 0;
    int layerOccupied = 0;           ///< The lowest ring.
    std::vector<int> exposedIndexes; ///< The cells that face up or down.
    bool activated = false;
};

/// The groups of rings 0 to 23, from the lowest ring up.
std::vector<PlatformInfo> find_bass_groups(const Level& level);

} // namespace zuv
