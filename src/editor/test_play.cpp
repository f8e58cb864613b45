/*
 * Starts a test play if the tutorial allows it: the level is saved, the press counted and the
 * recording of solutions begun before the level opens in the editor's game mode. Outside a
 * tutorial nothing holds it back.
 */
#include "editor/test_play.h"

#include "core/solutions/solution_manager.h"
#include "editor/level_options.h"
#include "menu/level_start.h"
#include "state/store/prompts.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"

namespace zuv::LevelEditorLevelGenerator {
namespace {

/// The create tutorial's stages that try the level out.
constexpr int first_try_stage = 3;
constexpr int second_try_stage = 9;

} // namespace

bool test_play_allowed() {
    const int stage = TUTORIALS::tutorial_create_index;
    return !TUTORIALS::tutorial_active || stage == first_try_stage || stage == second_try_stage;
}

void start_test_play() {
    if (!test_play_allowed()) {
        return;
    }
    const int stage = TUTORIALS::tutorial_create_index;
    SaveLevelForTesting();
    SaveDataManager::num_editor_play_button_pressed_add_one();
    Solution_Manager::start_recording();
    // Stage 9 moves on with the press itself. Stage 3 also lets the level be tried, but is not
    // moved on here.
    if (TUTORIALS::tutorial_active && stage == second_try_stage) {
        TUTORIALS::TUTORIAL_CREATE(second_try_stage);
    }
    Transition_Manager::MENU_LEVEL_GLOBAL_2 = false;
    level_start::open_plain_level(GAMEMODE::LEVEL_EDITOR);
}

} // namespace zuv::LevelEditorLevelGenerator
