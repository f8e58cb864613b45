/*
 * Checks how colour rows are read from JSON and how a colour is then found by its tag.
 * read_colour_tags keeps the usable rows in their order, and ColorManager answers a lookup with a
 * colour and, if asked, whether the tag exists.
 */
#include "effects/colours/colour_tags.h"
#include "state/levels/worlds.h"
#include "support/test_engine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zuv {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(ColourTags, ReadsWellFormedRowsAndLeavesOutTheOthers) {
    const auto rows = read_colour_tags(R"([
        {"tag": "Red", "color": "#ff0000"},
        {"tag": "Half", "color": "#00ff0080"},
        {"tag": "No colour"},
        {"tag": "Short", "color": "#fff"},
        {"tag": "Not hex", "color": "#gg0000"},
        {"tag": 4, "color": "#000000"},
        {"color": "#000000"},
        "Blue"
    ])");
    // A bad row costs only itself: two of eight remain. ASSERT stops the test here because both
    // are indexed below.
    ASSERT_THAT(rows, ElementsAre(Field(&ColorCombination::tag, "Red"), Field(&ColorCombination::tag, "Half")));
    EXPECT_EQ(rows[0].color, (Colour{1, 0, 0, 1}));
    // Eight digits carry the alpha last, 0x80 = 128; with six, as in the row before, it is full.
    EXPECT_EQ(to_bytes(rows[1].color), (Colour32{0, 255, 0, 128}));

    // The last text is valid JSON but a lone object, not an array.
    for (const char* broken : {"", "{}", "[", R"({"tag": "Red", "color": "#ff0000"})"}) {
        EXPECT_TRUE(read_colour_tags(broken).empty()) << broken;
    }
}

class ColourTagTable : public testing::Test, public TestEngine {};

TEST_F(ColourTagTable, TheFirstRowOfATagWinsAndLetterCaseCounts) {
    const auto& table = scene.add<ColorManager>(
        std::vector<ColorCombination>{{{1, 0, 0, 1}, "Tint"}, {{0, 0, 1, 1}, "Tint"}, {{0, 1, 0, 1}, "tint low"}});
    bool found = false;
    EXPECT_EQ(table.GetColorFromTag("Tint", found), (Colour{1, 0, 0, 1}));
    EXPECT_TRUE(found);
    // found is still true from the hit above, so the miss has to clear it; the colour falls back
    // to white.
    EXPECT_EQ(table.GetColorFromTag("Tint Low", found), (Colour{1, 1, 1, 1}));
    EXPECT_FALSE(found);
    EXPECT_EQ(table.GetColorFromTag("tint"), (Colour{1, 1, 1, 1}));
}

TEST_F(ColourTagTable, TheShippedTableHasEveryTagThatTheGameAsksFor) {
    const ColorManager& table = *ColorManager::Instance();
    std::vector<std::string> tags = {"Background Tint Default", "Background Tint Online", "Background Camera Online",
                                     "Background Camera Offline"};
    for (int world = 1; world <= world_count; ++world) {
        tags.push_back(fmt::format("World {}", world));
    }
    for (const std::string& tag : tags) {
        bool found = false;
        table.GetColorFromTag(tag, found);
        EXPECT_TRUE(found) << tag;
    }
}

} // namespace
} // namespace zuv
