/*
 * Checks single entries of the colour tables, then the look that a level takes from its theme. The
 * table tests compare chosen rows with fixed colours, and the last test opens several themed
 * levels in one scene, reading back the figure, the coin burst, the overlay, the post-processing
 * and the jump block's material.
 */
#include "core/disc/rimmed_sprite.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/theme.h"
#include "engine/render/image_effect.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace Colours;

TEST(ColourTables, DerivedColoursAreTruncatedAndHeldAtWhite) {
    for (const auto& [theme, button] :
         {std::pair(0, 0x7479fe), {5, 0x1cfffd}, {16, 0xcdcdcd}, {31, 0x9d44ff}, {61, 0}}) {
        EXPECT_EQ(WORLD_button_colour_[theme], rgb(button)) << theme;
    }
    EXPECT_EQ(PLAY_menu_colour_[8], rgb(0xff219a));
    EXPECT_EQ(get_dynamic_bg_colour(7), rgb(0));
    EXPECT_EQ(get_dynamic_bg_colour(9), rgb(0x331fd8));
}

/// Rows that break the pattern of their neighbours, as they were designed.
TEST(ColourTables, KeepTheIrregularThemes) {
    for (const auto& [theme, kind, colour] : {std::tuple(12, CELL_ID::FADE, 0x313fdf),
                                              {12, CELL_ID::NORMAL, 0x193264},
                                              {37, CELL_ID::DEATH, 0x3afff3},
                                              {37, CELL_ID::JUMP, 0xe02658},
                                              {37, CELL_ID::COIN, 0x552fff},
                                              {55, CELL_ID::COIN, 0x282828},
                                              {55, CELL_ID::FADE, 0x646464}}) {
        // The theme picks the row, and column turns the cell kind into the position within it.
        EXPECT_EQ(GAME_platforms_back_[theme][column(kind)], rgb(colour)) << theme;
    }
}

TEST(ColourTables, ButtonsBeyondTheListsGiveTheFirstChoice) {
    EXPECT_EQ(get_my_levels_colours(17), 17);
    // Button 47 still has an entry, and its theme is 56: a button's number is not its theme's
    // number.
    EXPECT_EQ(get_background_colours(47), 56);
    // These lie just outside the buttons 0 to 47, one on each side, and get theme 0.
    for (const int button : {-1, 48}) {
        EXPECT_EQ(get_my_levels_colours(button), 0);
        EXPECT_EQ(get_background_colours(button), 0);
    }
}

TEST(Theme, EachLevelGetsItsOwnLookWhateverCameBefore) {
    struct Case {
        int theme;
        std::uint32_t figure;
        std::uint32_t burst;
        bool overlay;
        int profile;
    };
    // One scene serves all cases, so anything left over from the previous look would show. Theme
    // 19, for example, follows 52 and has to bring the profile from 4 back to 0.
    TestLevelScene test;
    for (const Case& look : {Case{56, 0x1e2d40, 0x1e2d40, false, 0},
                             {52, 0xffffff, 0xfff528, false, 4},
                             {19, 0x555555, 0xfff528, false, 0},
                             {54, 0xffffff, 0xffffff, false, 2},
                             {16, 0xffffff, 0xfff528, true, 0},
                             {50, 0xffffff, 0xfff528, true, 0}}) {
        SCOPED_TRACE(look.theme);
        Level level = floor_level();
        // Set before the level is opened, because opening it applies the theme.
        level.set_background(look.theme);
        test.open(level);
        EXPECT_EQ(to_bytes(test.player().node().get<RimmedSprite>()->colour), rgb(look.figure));
        EXPECT_EQ(to_bytes(coin_burst_material()->colour), rgb(look.burst));
        EXPECT_EQ(test.game().node().scene().get_below<CameraOverlay>()->enabled(), look.overlay);
        // With post-processing off, the look counts as profile 0 whatever number the profile
        // variable still holds.
        EXPECT_EQ(post_processing_state ? post_processing_profile : 0, look.profile);
        // Both sides are truth values: the jump block's material differs from the plain one
        // exactly when the theme is the textured one.
        EXPECT_EQ(block_material(CELL_ID::JUMP) != plain_material(CELL_ID::JUMP), look.theme == textured_theme);
    }
}

} // namespace
} // namespace zuv
