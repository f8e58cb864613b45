/*
 * Both ways of leaving the editor go through ReadyToRemoveScreen at once, and a flag tells it
 * which one was taken. Only leaving for a scene starts the test play.
 */
#include "editor/screen/level_editor.h"

#include "core/status/open_menu.h"
#include "editor/test_play.h"

namespace zuv {

bool LevelEditor::StartRemoveScreenFromStack(bool to_remove_from_stack) {
    if (!BaseUIScreen::StartRemoveScreenFromStack(to_remove_from_stack)) {
        return false;
    }
    leaving_for_scene_ = false;
    ReadyToRemoveScreen();
    return true;
}

bool LevelEditor::StartTransitionToNewScene(const std::string& screenName, std::function<void()> on_removed) {
    if (!BaseUIScreen::StartTransitionToNewScene(screenName, std::move(on_removed))) {
        return false;
    }
    // Has to be set before the next call, which reads it.
    leaving_for_scene_ = true;
    ReadyToRemoveScreen();
    return true;
}

void LevelEditor::ReadyToRemoveScreen() {
    BaseUIScreen::ReadyToRemoveScreen();
    if (leaving_for_scene_) {
        // Cleared before the level opens, so that a repeated call does not start a second test
        // play.
        leaving_for_scene_ = false;
        LevelEditorLevelGenerator::start_test_play();
        Create_Main_Menu::game_state = 2;
    }
}

} // namespace zuv
