/*
 * Runs the search for each tap's tolerance against a simple rule that stands in for the game.
 * begin takes a solution; next_try then writes the tap under test, moved by the current offset,
 * into the global taps_solution_verification. A try that works needs no report, as the next call
 * goes one offset further, while count_failure closes the current direction. Earlier offsets come
 * before later ones, and the next tap follows once both sides have failed.
 */
#include "core/status/test_play.h"
#include "editor/verification/tap_search.h"

#include <gmock/gmock.h>

#include <functional>

namespace zuv::ultimate_verification {
namespace {

/// Whether a try works with that tap moved by that offset.
using Works = std::function<bool(int tap, int offset)>;

struct Searched {
    std::vector<int> tolerances;
    std::vector<int> tried_offsets;
    TapSearch search;
};

/// Plays the run's tries as the game would: each reset moves the tap under test, and a try that does not work fails.
Searched search_over(const TapList& solution, const Works& works) {
    Searched out;
    // EXPECT is used because ASSERT compiles only in functions that return void.
    EXPECT_TRUE(out.search.begin(solution));
    while (out.search.next_try()) {
        const int tap = out.search.CURRENT_TAP_TESTING;
        const int offset = out.search.tap_time_offset;
        out.tried_offsets.push_back(offset);
        EXPECT_EQ(taps_solution_verification[static_cast<std::size_t>(tap)],
                  solution[static_cast<std::size_t>(tap)] + offset);
        // count_failure is called only for a try that does not work, and its true result means
        // that no tap is left.
        if (!works(tap, offset) && out.search.count_failure()) {
            break;
        }
    }
    for (const float inverse : out.search.all_taps_tolerance_array) {
        // The search stores 1 / tolerance as a float. Rounding recovers the whole number, where
        // truncation could turn a 7 into a 6.
        out.tolerances.push_back(static_cast<int>(std::lround(1.0F / inverse)));
    }
    return out;
}

Works within(int earliest, int latest) {
    // Captured by value, since the returned function outlives both parameters.
    return [=](int, int offset) { return offset >= earliest && offset <= latest; };
}

TEST(TapSearch, ATapsToleranceIsTheRunOfOffsetsBetweenItsTwoFailures) {
    struct Case {
        int earliest, latest, tolerance;
        std::vector<int> tried;
    };
    // In the second case the failures are at -3 and 2, so the offsets -2, -1, 0 and 1 work: 2 -
    // (-3) - 1 = 4.
    const Case cases[] = {
        {0, 0, 1, {-1, 1}},
        {-2, 1, 4, {-1, -2, -3, 1, 2}},
        {-3, 0, 4, {-1, -2, -3, -4, 1}},
    };
    for (const Case& c : cases) {
        const Searched searched = search_over(TapList{200}, within(c.earliest, c.latest));
        EXPECT_EQ(searched.tolerances, std::vector<int>{c.tolerance}) << c.earliest << ".." << c.latest;
        EXPECT_EQ(searched.tried_offsets, c.tried) << "the unmoved position is never replayed";
        EXPECT_TRUE(searched.search.finished);
    }
}

TEST(TapSearch, EachTapIsSearchedInTurnWithTheOthersInPlace) {
    const TapList solution{100, 300, 500};
    const Searched searched = search_over(solution, [](int tap, int offset) {
        for (int other = 0; other < 3; ++other) {
            if (other != tap) {
                EXPECT_EQ(taps_solution_verification[static_cast<std::size_t>(other)],
                          taps_solution_original[static_cast<std::size_t>(other)]);
            }
        }
        // Each tap gets a range of its own: tap 0 works only at 0, tap 1 from -1 to 2 and tap 2
        // from -2 to 4, which gives 1, 4 and 7.
        return offset >= -tap && offset <= 2 * tap;
    });
    EXPECT_EQ(searched.tolerances, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(taps_solution_verification, solution) << "every tap is back in its place";
}

TEST(TapSearch, AnOffsetBeyondAHundredFailsWithoutBeingTried) {
    const Searched searched =
        search_over(TapList{400, 600}, [](int tap, int offset) { return tap == 0 || offset == 0; });
    const TapSearch& search = searched.search;
    // The first tap works at every offset from -100 to 100, which makes 201 with the unmoved
    // position.
    EXPECT_EQ(searched.tolerances, (std::vector<int>{201, 1}));
    EXPECT_EQ(std::ranges::count_if(searched.tried_offsets, [](int offset) { return std::abs(offset) > 100; }), 0);
    EXPECT_TRUE(search.finished);

    // The last tap working everywhere ends the run from the reset, with no try left to play.
    TapSearch last;
    ASSERT_TRUE(last.begin(TapList{400}));
    int tries = 0;
    while (last.next_try()) {
        ++tries;
    }
    // A hundred earlier and a hundred later offsets are played; the limits at -101 and 101 are
    // recorded as failures without a try.
    EXPECT_EQ(tries, 200);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(last.tolerance_behind, -101);
    EXPECT_EQ(last.tolerance_in_front, 101);
    EXPECT_FALSE(last.TESTING_ACTIVE);
}

TEST(TapSearch, OnlyTheRecordedTapsAreMeasuredAndEveryStartIsFresh) {
    TapList stray{120, 240};
    stray[5] = 900; // after the list's end: no tap of the solution
    TapSearch search;
    ASSERT_TRUE(search.begin(stray));
    EXPECT_EQ(search.number_of_taps, 2);
    EXPECT_EQ(search.all_taps_tolerance_array.size(), 2U);

    // The failure at -1 turns the search, so the next begin has a changed direction and a closed
    // side to clear.
    search.next_try();
    search.count_failure();
    search.next_try();
    EXPECT_EQ(search.direction, 1);
    ASSERT_TRUE(search.begin(TapList{50}));
    EXPECT_EQ(search.direction, -1);
    EXPECT_EQ(search.number_of_taps, 1);
    EXPECT_EQ(search.CURRENT_TAP_TESTING, 0);
    EXPECT_EQ(search.tap_time_offset, 0);
    EXPECT_FALSE(search.tolerance_behind_complete);

    EXPECT_FALSE(search.begin(TapList{})) << "a solution without taps has nothing to measure";
    EXPECT_EQ(search.number_of_taps, 1) << "and leaves the search as it was";
}

} // namespace
} // namespace zuv::ultimate_verification
