#pragma once

#include "engine/widgets/group.h"
#include "ui/screens/screen_zoom.h"

namespace zuv {

/// The start screen: one button, which leaves for the world select.
class MainMenuScreen final : public BaseUIScreen {
public:
    /// What fades as the screen leaves.
    explicit MainMenuScreen(Group& next_screen) : nextScreen_(&next_screen) {}

    void on_create() override;
    void OnScreenReenabled() override;
    bool StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed = {}) override;

    void OnMainMenuButtonClicked();

private:
    Ref<UniformScaleSetter> scaleTransitionObject_;
    Ref<Group> nextScreen_;
};

} // namespace zuv
