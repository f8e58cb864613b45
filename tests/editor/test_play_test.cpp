#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "editor/level_options.h"
#include "editor/test_play.h"
#include "state/levels/worlds.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;
using POP_UP_generic::POPUP_TYPE;

class EditorTestPlay : public testing::Test {
protected:
    EditorTestPlay() { game.pass_the_first_intro(); }
    ~EditorTestPlay() override { Solution_Manager::driven_taps.clear(); }

    /// Plays the edited level until the results are up.
    void win() {
        start_test_play();
        game.frames(TestGame::level_opening_frames);
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POPUP_TYPE::WIN_SCREEN; ++frame) {
            game.frames();
        }
        ASSERT_EQ(POP_UP_generic::current_popup, POPUP_TYPE::WIN_SCREEN);
    }

    const TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path()}};
};

// The first level, turned a step in the editor, is won with one tap: the edited level gets that play as both its
// solutions and its targets, a slot keeps the level but not the solutions, and the loaded level can be won again.
TEST_F(EditorTestPlay, AWinWritesTargetsAndSolutionsIntoTheEditedLevel) {
    ASSERT_TRUE(LoadLevelFromText(SaveDataManager::GetFileForLevel(0, 0).value()));
    RotateWorld(1, 11.25F);
    RotateWorld(-1, 11.25F);
    Solution_Manager::driven_taps = {319};
    win();
    EXPECT_EQ(levelArray[level_index::taps_target], 1);
    EXPECT_EQ(levelArray[level_index::time_target], 489);
    EXPECT_EQ(levelArray[level_index::same_solutions], same_solutions_marker);
    EXPECT_EQ(levelArray[level_index::taps_solution], 319);

    SetCurrentLevelName("First");
    SaveLevelPlayer(29);
    ASSERT_TRUE(LoadLevelPlayer(29));
    EXPECT_EQ(levelArray[level_index::taps_solution], 0);
    EXPECT_EQ(levelArray[level_index::taps_target], 1);
    win();
    EXPECT_EQ(levelArray[level_index::taps_solution], 319);
}

} // namespace
} // namespace zuv
