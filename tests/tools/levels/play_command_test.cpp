#include "core/level/level.h"
#include "levels/command_line.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zuv {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

class PlayCommand : public testing::Test {
protected:
    PlayCommand() {
        // A floor in ring 15, with one coin on it.
        Level level;
        for (int index = 480; index < 512; ++index) {
            level.set_cell(index, CELL_ID::NORMAL);
        }
        level.set_cell(520, CELL_ID::COIN);
        std::ofstream(file) << level.text() << '\n';
    }
    ~PlayCommand() override { std::filesystem::remove(file); }

    int run(const std::vector<std::string>& arguments) {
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
    EXPECT_EQ(out.str(), "{\"outcome\":\"won\",\"ticks\":147,\"taps\":1,\"coins\":[147]}\n");

    EXPECT_EQ(run({"play", file, "--taps", "", "--max-ticks", "1", "--trace"}), 0);
    EXPECT_THAT(out.str(), StartsWith(R"({"outcome":"timeout","ticks":1,"taps":0,"coins":[],)"
                                      R"("trace":[{"tick":1,"height":22.4852)"));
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
        EXPECT_THAT(errors.str(), MatchesRegex("zuv-levels: [^\n]+\n"));
    }
}

} // namespace
} // namespace zuv
