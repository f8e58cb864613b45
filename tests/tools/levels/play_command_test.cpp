/*
 * Runs the level tool's play command in this process, through run_level_tool with string streams,
 * and checks its exit code, its JSON and its error line. The fixture writes a small level that can
 * be won to a file of its own. One test replaces that file with the levels of the reference plays
 * and compares the printed traces with the recorded ones step by step.
 */
#include "core/level/level.h"
#include "core/rules/reference_plays.h"
#include "levels/command_line.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zuv {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

class PlayCommand : public testing::Test {
protected:
    PlayCommand() {
        // A floor in ring 15, with one coin on it.
        Level level;
        // With 32 cells to a ring, 480 to 511 are ring 15, and 520 is cell 8 of ring 16, just
        // above the floor.
        for (int index = 480; index < 512; ++index) {
            level.set_cell(index, CELL_ID::NORMAL);
        }
        level.set_cell(520, CELL_ID::COIN);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test has the command read it.
        std::ofstream(file) << level.text() << '\n';
    }
    ~PlayCommand() override { std::filesystem::remove(file); }

    int run(const std::vector<std::string>& arguments) {
        // Both streams are emptied first, so a test can call run() several times and see the
        // output of the last call alone.
        out.str("");
        errors.str("");
        return run_level_tool(arguments, out, errors);
    }

    const std::string file = testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".txt");
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(PlayCommand, PrintsOneLineOfJson) {
    EXPECT_EQ(run({"play", file, "--taps", "50,400"}), 0);
    // The level ends at tick 147 with its only coin, so the tap planned for tick 400 is not played
    // and the count is 1.
    EXPECT_EQ(out.str(), "{\"outcome\":\"won\",\"ticks\":147,\"taps\":1,\"coins\":[147]}\n");

    // An empty list means no taps and is valid, unlike the gap in "12,,40" further down.
    EXPECT_EQ(run({"play", file, "--taps", "", "--max-ticks", "1", "--trace"}), 0);
    EXPECT_THAT(out.str(), StartsWith(R"({"outcome":"timeout","ticks":1,"taps":0,"coins":[],)"
                                      R"("trace":[{"tick":1,"height":22.4852)"));
}

// Every step of every reference play, as the command prints it.
TEST_F(PlayCommand, AgreesWithTheReferencePlays) {
    const std::vector<ReferencePlay> plays = reference_plays();
    // Guards against a fixture that loads only in part, which would let the loop pass with little
    // or nothing compared.
    EXPECT_EQ(plays.size(), 30U);
    for (const ReferencePlay& play : plays) {
        SCOPED_TRACE(play.name);
        // Replaces the fixture's level in the same file, this time without a newline at the end.
        std::ofstream(file) << play.level.text();
        std::string taps;
        for (const int tick : play.taps) {
            taps += (taps.empty() ? "" : ",") + std::to_string(tick);
        }
        ASSERT_EQ(run({"play", file, "--taps", taps, "--max-ticks", std::to_string(play.max_ticks), "--trace"}), 0);
        const auto printed = nlohmann::json::parse(out.str());
        for (const char* field : {"outcome", "ticks", "taps", "coins"}) {
            EXPECT_EQ(printed[field], play.expected[field]) << field;
        }
        const auto& trace = printed["trace"];
        const auto& expected = play.expected["trace"];
        // Has to stop the test when the lengths differ, because the loop uses the same index on
        // both traces.
        ASSERT_EQ(trace.size(), expected.size());
        for (std::size_t step = 0; step < trace.size(); ++step) {
            ASSERT_EQ(trace[step]["tick"], expected[step]["tick"]);
            // Heights and rotations may differ by rounding, but ticks and abilities have to be
            // equal. ASSERT stops at the first step that differs, as the later ones would mostly
            // repeat it.
            ASSERT_NEAR(trace[step]["height"], expected[step]["height"], 0.0001) << "at step " << step;
            ASSERT_NEAR(trace[step]["rotation"], expected[step]["rotation"], 0.0001) << "at step " << step;
            ASSERT_EQ(trace[step]["ability"], expected[step]["ability"]) << "at step " << step;
        }
    }
}

TEST_F(PlayCommand, FailsWithOneLine) {
    const std::vector<std::string> mistakes[] = {
        {},
        {"play", "no-such-file.txt"},
        {"play", "fixtures/plays.jsonl"},
        {"play", file, "--taps", "12,,40"},
        {"play", file, "--max-ticks", "-1"},
    };
    for (const auto& arguments : mistakes) {
        EXPECT_NE(run(arguments), 0);
        EXPECT_EQ(out.str(), "");
        // The expression must match the whole text, and [^\n]+ cannot cross a line end, so a
        // second line of output fails.
        EXPECT_THAT(errors.str(), MatchesRegex("zuv-levels: [^\n]+\n"));
    }
}

} // namespace
} // namespace zuv
