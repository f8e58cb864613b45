#pragma once

#include "ui/screens/screen_stack.h"

#include <string>

namespace zuv {

/// The editor's screen on the create wheel's page. Its play button leaves it for the game scene, where the edited
/// level is tried out; the level itself stays as it is for the game to read.
class LevelEditor final : public BaseUIScreen {
public:
    bool StartRemoveScreenFromStack(bool to_remove_from_stack) override;
    /// Leaves at once for `screenName`'s scene.
    bool StartTransitionToNewScene(const std::string& screenName, std::function<void()> on_removed = {}) override;
    /// Once left for the game: the level opens in the editor's game mode, and the menus know a level is open.
    void ReadyToRemoveScreen() override;

private:
    bool leaving_for_scene_ = false;
};

} // namespace zuv
