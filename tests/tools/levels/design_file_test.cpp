/*
 * Writes small design texts to a file, reads them back through read_design_file and compares the
 * resulting level with what the notation should give. The fixture owns the file: read() fills it,
 * cells_of() turns the painted cells into a compact string, and the destructor deletes it.
 * Mistakes are checked by the file name and line number at the start of the exception's message.
 */
#include "levels/design/design_file.h"
#include "levels/design/notation.h"
#include "levels/level_file.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

namespace zuv {
namespace {

class DesignFile : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the path is still usable here.
    // Removing a file that does not exist is no error.
    ~DesignFile() override { std::filesystem::remove(file); }

    Level read(const std::string& text) {
        write_whole_file(file, text);
        return read_design_file(file, *find_level_set("daily-2")).at(0).level;
    }

    /// Such as "5@0# 5@1J".
    std::string cells_of(const std::string& strokes) {
        const Level level = read("level Test\n" + strokes);
        std::string cells;
        for (int index = 0; index < level_index::cells_end; ++index) {
            if (level.cell(index) != CELL_ID::NONE) {
                cells += (cells.empty() ? "" : " ") + cell_name(index) + letter_of(level.cell(index));
            }
        }
        return cells;
    }

    // Named after the running test, so that tests of this fixture run at the same time do not
    // overwrite each other's file.
    const std::string file = testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".design");
};

TEST_F(DesignFile, PaintsStrokesAndRepeats) {
    // A ring has 32 cells, and copies spread round it go to the nearest cell: "5@1 o x3" steps by
    // 32/3, giving 1, 11.67 and 22.33, hence 1, 12 and 22. With a step written out, as in
    // "x3-2^-1", each copy lies 2 cells back and one ring down from the last.
    const std::pair<const char*, const char*> cases[] = {
        {"5@31 #.J2 // round the top", "5@1J 5@2J 5@31#"},
        {"5 X.15", "5@0X 5@16X"},
        {"6-5@1,-1 #", "5@1# 5@31# 6@1# 6@31#"},
        {"5@0 #3; 5@0 ._S", "5@0# 5@2S"},
        {"5@1 o x3", "5@1o 5@12o 5@22o"},
        {"9@4 K x3-2^-1", "7@0K 8@2K 9@4K"},
        {"repeat x2\n5 FT mirror8\nend\n6@0 D", "5@0F 5@1T 5@6T 5@7F 5@16F 5@17T 5@22T 5@23F 6@0D"},
        {"20@3 #o; 21@3 .# fine; 19@3 #; turn -1", "19@2# 20@2# 20@2.5# 20@3o 21@2.5#"},
    };
    for (const auto& [strokes, cells] : cases) {
        EXPECT_EQ(cells_of(strokes), cells) << strokes;
    }
}

TEST_F(DesignFile, ReadsOptions) {
    const Level level = read("level A b\ntheme 9; camera 3; shapes 1 4; daily bits50*0.6 time");
    EXPECT_EQ(level.background(), 9);
    EXPECT_EQ(level.camera_effect(), 3);
    EXPECT_TRUE(level.shape_effect(4) && !level.shape_effect(0));
    EXPECT_EQ(level.daily_option(0), (DailyOption{3, 3, 6}));
    EXPECT_EQ(level.daily_option(1), (DailyOption{2, 1, 0}));
}

TEST_F(DesignFile, NamesTheLineOfAMistake) {
    for (const std::string mistake : {"26 #", "5 ###", "5@0 Q", "5", "24@0 # x3^1", "5@0 # fine", "5@0 # twice",
                                      "theme 59", "daily taps*2 time", "level TEST", "level Far too long a name"}) {
        EXPECT_THAT([&] { read("level Test\n\n" + mistake); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(file + ":3: ")))
            << mistake;
    }
}

} // namespace
} // namespace zuv
