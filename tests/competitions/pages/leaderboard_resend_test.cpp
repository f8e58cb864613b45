/*
 * Checks the two functions that decide whether a player's saved result goes to the leaderboard
 * again. A listed player's result is compared with their own row, an unlisted one's with the last
 * row, and an empty last row means there is room. Lower is better for times and higher for levels;
 * a saved value of 0 means there is nothing to send.
 */
#include "competitions/pages/leaderboard_resend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zuv {
namespace {

using Create_Buttons::endurance_level_to_send_again;
using Create_Buttons::speedrun_time_to_send_again;

/// A board of `rows` players, "P1" to "Pn", each 5 s slower and one level lower than the one above; the rest empty.
CompetitionRecord board(int rows) {
    CompetitionRecord record;
    for (int row = 0; row < rows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        record.winner_name.at(at) = "P" + std::to_string(row + 1);
        // The eleventh row gets 60 + 5 * 10 = 110 s, the time an unlisted player has to beat.
        record.winner_time.at(at) = 60.0F + 5.0F * static_cast<float>(row);
        record.winner_furthest.at(at) = 9 - row;
    }
    return record;
}

TEST(LeaderboardResend, ASpeedrunTotalIsSentAgainOnlyWhenTheBoardShowsLess) {
    struct Case {
        const char* what;
        CompetitionRecord record;
        std::string player;
        float saved;
        std::optional<float> sent;
    };
    // "Me" takes the fourth row with a time of their own, so saved times just below, at and above
    // 61.50 cover each outcome.
    CompetitionRecord listed = board(11);
    listed.winner_name.at(3) = "Me";
    listed.winner_time.at(3) = 61.50F;
    const Case cases[] = {
        {"listed worse", listed, "Me", 61.20F, 61.20F},
        {"listed equal", listed, "Me", 61.50F, std::nullopt},
        {"listed better", listed, "Me", 62.00F, std::nullopt},
        {"no saved total", listed, "Me", 0, std::nullopt},
        // P11 is at 110 s.
        {"unlisted, better than the last row", board(11), "Me", 100, 100.0F},
        {"unlisted, worse than the last row", board(11), "Me", 120, std::nullopt},
        // A small service leaves the last row empty: there is room on the board, so a missing time was lost.
        {"unlisted, the last row empty", board(3), "Me", 300, 300.0F},
        {"a nameless player matches no empty row", board(3), "", 300, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedrun_time_to_send_again(c.record, c.player, c.saved), c.sent) << c.what;
    }
}

TEST(LeaderboardResend, AFurthestLevelIsSentAgainWhenTheBoardShowsLower) {
    struct Case {
        const char* what;
        CompetitionRecord record;
        int saved;
        std::optional<int> sent;
    };
    CompetitionRecord listed = board(11);
    // The seventh row keeps its level of 9 - 6 = 3, which the first two cases compare with.
    listed.winner_name.at(6) = "Me";
    CompetitionRecord last_five = board(11);
    // The formula would give the last row 9 - 10 = -1, so the level to beat is set by hand here
    // and below.
    last_five.winner_furthest.at(10) = 5;
    CompetitionRecord last_two = board(11);
    last_two.winner_furthest.at(10) = 2;
    const Case cases[] = {
        {"listed at 3, saved 4", listed, 4, 4},
        {"listed at 3, saved 3", listed, 3, std::nullopt},
        {"unlisted, the last row at 5", last_five, 3, std::nullopt},
        {"unlisted, the last row at 2", last_two, 3, 3},
        {"unlisted, the last row empty", board(2), 1, 1},
        {"no saved level", board(2), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(endurance_level_to_send_again(c.record, "Me", c.saved), c.sent) << c.what;
    }
}

} // namespace
} // namespace zuv
