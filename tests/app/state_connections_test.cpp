#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "state/store/cloud_save.h"
#include "state/store/settings.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(StateConnections, TheProfileColourFollowsTheChoiceAndADownloadedSave) {
    TestGame game;
    set_my_levels_colour_index(3);
    EXPECT_EQ(Colours::UI_my_level_colour, Colours::get_button_colour(3));

    ASSERT_TRUE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::general, R"({"my_levels_colour_index":12})"));
    EXPECT_EQ(MY_LEVELS_COLOUR_INDEX, 12);
    EXPECT_EQ(Colours::UI_my_level_colour, Colours::get_button_colour(12));
}

} // namespace
} // namespace zuv
