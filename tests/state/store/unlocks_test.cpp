/*
 * Checks how unlocked and completed worlds are recorded in the store's global arrays. One test
 * follows world numbers and online pages to their slots. The other plays a sequence of level
 * results and counts the resulting events, records and statistics.
 */
#include "core/game/game_manager.h"
#include "engine/scene/events.h"
#include "state/saved_game.h"
#include "state/state_events.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <gmock/gmock.h>

#include <numeric>

namespace zuv {
namespace {

using namespace SaveDataManager;
using Page = MENUS::CURRENT_SUB;

// `folder` is declared before `game`, so it exists when the game takes its path and is removed
// only after the game has ended. The game mode is static and would carry over into later tests, so
// it is put back after each one.
class Unlocks : public testing::Test {
protected:
    void TearDown() override { GameManager::GAME_MODE = GameManager::GAMEMODE::OFFLINE; }

    TemporaryFolder folder;
    SavedGame game{folder.path()};
};

TEST_F(Unlocks, WorldsKeepTheirOldSlots) {
    // World 6 lies in slot 9, and worlds 7 to 9 each lie one slot below their number. Saved data
    // depends on this order.
    const std::pair<int, int> world_and_slot[] = {{1, 1}, {3, 3}, {5, 5}, {6, 9}, {7, 6}, {8, 7}, {9, 8}};
    for (const auto& [world, slot] : world_and_slot) {
        worlds_unlocked_int = {};
        unlock_world_saved_data(world);
        EXPECT_EQ(worlds_unlocked_int[slot], 1) << world;
        // A sum of 1 shows that no slot besides the expected one was touched.
        EXPECT_EQ(std::accumulate(worlds_unlocked_int.begin(), worlds_unlocked_int.end(), 0), 1) << world;
    }
    unlock_world_saved_data(10);
    unlock_world_saved_data(-1);
    // Worlds 10 and -1 have no slot and change nothing, so the sum is still the 1 left by world 9.
    EXPECT_EQ(std::accumulate(worlds_unlocked_int.begin(), worlds_unlocked_int.end(), 0), 1);

    unlock_world_online_saved_data(Page::EXPLORE_TOP_HARDER);
    unlock_world_online_saved_data(Page::EXPLORE_NEW);
    EXPECT_EQ(check_if_online_world_unlocked(Page::EXPLORE_TOP_HARDER), 1);
    EXPECT_EQ(worlds_online_unlocked_int[7], 1);
    EXPECT_EQ(check_if_online_world_unlocked(Page::EXPLORE_TOP_EXTREME), 0);
    // `EXPLORE_NEW` stays at 0 although it was passed to the unlock call above.
    EXPECT_EQ(check_if_online_world_unlocked(Page::EXPLORE_NEW), 0);
}

TEST_F(Unlocks, AWorldIsAnnouncedOnceWhenItsLastLevelIsFirstCompleted) {
    // The listener holds a share of the counter, so the counter lives as long as either of them.
    const auto announced = std::make_shared<int>();
    EventsManager::AddListener<WorldCompletedEvent>(world().persistent(), [announced] { ++*announced; });
    currentWorldIndex = 3;
    // Each of the first four plays misses one condition: level 13 is not the last, the next two
    // are in the wrong mode, and the fourth is not completed. The fifth meets them all. The sixth
    // repeats it and gets false, because the world is already recorded. The order of the rows
    // therefore matters.
    const struct {
        GameManager::GAMEMODE mode;
        int level;
        bool completed;
        bool result;
    } plays[] = {
        {GameManager::GAMEMODE::OFFLINE, 13, true, false},      {GameManager::GAMEMODE::ONLINE, 14, true, false},
        {GameManager::GAMEMODE::LEVEL_EDITOR, 14, true, false}, {GameManager::GAMEMODE::OFFLINE, 14, false, false},
        {GameManager::GAMEMODE::OFFLINE, 14, true, true},       {GameManager::GAMEMODE::OFFLINE, 14, true, false},
    };
    for (const auto& [mode, level, completed, result] : plays) {
        GameManager::GAME_MODE = mode;
        currentLvlIndex = level;
        // Written for every play, because the fourth must undo the completion that the rows before
        // it set on level 14.
        worldSaveData.offlineSaveData[3].individuals[level].completed = completed;
        EXPECT_EQ(check_world_completed(3), result) << level;
    }
    EXPECT_EQ(*announced, 1);
    EXPECT_EQ(worlds_completed_int[3], 1);
    EXPECT_EQ(STATS_num_worlds_completed, 1);
}

} // namespace
} // namespace zuv
