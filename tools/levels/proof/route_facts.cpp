/*
 * Judges solutions by playing them again. Stored taps become a replay, whose leeways and length
 * give the difficulty, while dependence on a kind of cell is found by playing the same taps on a
 * copy of the level where that kind is plain.
 */
#include "levels/proof/route_facts.h"

#include "core/rules/playback.h"

#include <algorithm>

namespace zuv {
namespace {

constexpr int ample_leeway = 40;
// The last slip moves a tap past the longest play, which leaves it out.
constexpr int slips[] = {-36, -24, -12, 12, 24, 36, longest_level_ticks};
/// How long after a slip its end is looked for, and how much longer the plain level must let the player live.
constexpr int slip_ticks = 600;
constexpr int reprieve_ticks = 50;

Level with_plain(Level level, CELL_ID kind) {
    for (int index = level_index::first_cell; index < level_index::cells_end; ++index) {
        if (level.cell(index) == kind) {
            level.set_cell(index, CELL_ID::NORMAL);
        }
    }
    return level;
}

bool punishes_a_slip(const Course& course, const Course& plain, const Taps& taps) {
    for (std::size_t tap = 0; tap < taps.size(); ++tap) {
        for (const int slip : slips) {
            Taps slipped = taps;
            slipped[tap] += slip;
            const Attempt attempt = play_back(course, slipped, taps[tap] + slip_ticks);
            // The plain level must outlive this death by 50 ticks, so a loss that merely comes a
            // little later there is not put down to the kind.
            if (attempt.outcome() == Outcome::died &&
                play_back(plain, slipped, attempt.tick() + reprieve_ticks).outcome() != Outcome::died) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Taps stored_taps(const Level& level, SolutionKind kind) {
    const TapList list = level.solution(kind);
    const std::span<const int> taps = taps_of(list);
    return {taps.begin(), taps.end()};
}

std::vector<int> leeways_of(const Replay& solution) {
    std::vector<int> leeways;
    for (int tap = 0; tap < std::ssize(solution.taps()); ++tap) {
        leeways.push_back(std::min(solution.leeway(tap, ample_leeway).ticks(), ample_leeway));
    }
    return leeways;
}

int difficulty_of(const Level& level, const Replay& solution) {
    // In hundredths of a point.
    constexpr int point = 100;
    constexpr int tightness = 24 * point;
    constexpr int ticks_per_hundredth = 5;
    int sum = solution.ticks() / ticks_per_hundredth;
    for (const int leeway : leeways_of(solution)) {
        // 1000 ticks and one tap of leeway 40 give 200 + 100 + 60, or 3 points; at leeway 4 the
        // tap alone gives 700. A leeway is at least 1, as it counts the tap's own tick.
        sum += point + tightness / leeway;
    }
    return (level.count(CELL_ID::DEATH) > 0 ? sum + sum / 4 : sum) / point;
}

bool depends_on(const Level& level, const Replay& solution, CELL_ID kind) {
    if (level.count(kind) == 0) {
        return false;
    }
    const Course plain(with_plain(level, kind));
    if (play_back(plain, solution.taps(), solution.ticks() + reprieve_ticks).outcome() != Outcome::won) {
        return true;
    }
    return (kind == CELL_ID::DEATH || kind == CELL_ID::FADE) && punishes_a_slip(Course(level), plain, solution.taps());
}

} // namespace zuv
