/*
 * Checks that a change in saved state reaches what depends on it: the profile colour index reaches
 * the colour that the interface draws with, and a finished world reaches the pop-ups and the
 * currency. Each test builds its own TestGame first and then works on the global state.
 */
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/status/current_popup.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "state/levels/worlds.h"
#include "state/remote/remote_variables.h"
#include "state/store/cloud_save.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(StateConnections, TheProfileColourFollowsTheChoiceAndADownloadedSave) {
    TestGame game;
    set_my_levels_colour_index(3);
    EXPECT_EQ(Colours::UI_my_level_colour, Colours::get_button_colour(3));

    // This takes the cloud-save path and not the setter, so the load itself has to refresh the
    // colour.
    ASSERT_TRUE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::general, R"({"my_levels_colour_index":12})"));
    EXPECT_EQ(MY_LEVELS_COLOUR_INDEX, 12);
    EXPECT_EQ(Colours::UI_my_level_colour, Colours::get_button_colour(12));
}

// Completing a world announces it at once, and the announcement pays twice the reward as it opens.
TEST(StateConnections, ACompletedWorldIsAnnouncedAndPaidOnce) {
    TestGame game;
    RemoteVariables::WORLD_COMPLETE_REWARD = 25;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    currentWorldIndex = 0;
    // Levels count from 0, so this is the world's last one.
    currentLvlIndex = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD - 1;
    worldSaveData.offlineSaveData[0].individuals[static_cast<std::size_t>(currentLvlIndex)].completed = true;
    const int bits = GetCurrencyCollected();
    ASSERT_TRUE(check_world_completed(0));
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::NOTIFICATION);
    EXPECT_EQ(GetCurrencyCollected(), bits + 50);
    // A second check of the same world returns false and adds nothing: 2 × 25 = 50 is paid once.
    EXPECT_FALSE(check_world_completed(0));
    EXPECT_EQ(GetCurrencyCollected(), bits + 50);
}

} // namespace
} // namespace zuv
