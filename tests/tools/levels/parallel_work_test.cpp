/*
 * Checks that results are handed out by the index of their piece, whatever order the pieces finish
 * in, and that an exception waits for the caller who takes that result.
 */
#include "levels/parallel_work.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>

namespace zuv {
namespace {

TEST(ParallelWork, GivesEachResultInItsPlaceWhateverFinishesFirst) {
    constexpr int pieces = 64;
    std::atomic<int> runs = 0;
    std::vector<std::function<int()>> work;
    for (int piece = 0; piece < pieces; ++piece) {
        work.emplace_back([piece, &runs] {
            ++runs;
            // Later pieces are quicker, so that they tend to finish first.
            volatile int spin = 0;
            // The first piece spins 64000 steps and the last 1000. The volatile counter keeps the
            // compiler from dropping the loop.
            for (int step = 0; step < (pieces - piece) * 1000; ++step) {
                spin = spin + 1;
            }
            return piece * piece;
        });
    }
    ParallelWork<int> results(std::move(work), 5);
    for (int piece = 0; piece < pieces; ++piece) {
        EXPECT_EQ(results.take(piece), piece * piece);
    }
    // Read after the last take(), when all pieces have run. A piece run twice would show here,
    // though its result would still be right.
    EXPECT_EQ(runs, pieces);
}

TEST(ParallelWork, PassesOnAFailureWhenItsResultIsTaken) {
    std::vector<std::function<int()>> work = {[] { return 1; }, []() -> int { throw std::runtime_error("spoilt"); }};
    ParallelWork<int> results(std::move(work), 2);
    EXPECT_EQ(results.take(0), 1);
    EXPECT_THROW(results.take(1), std::runtime_error);
}

} // namespace
} // namespace zuv
