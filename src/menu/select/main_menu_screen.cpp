#include "menu/select/main_menu_screen.h"

#include "core/status/scene_names.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "ui/background/ui_level_generation.h"
#include "ui/screens/transitions.h"

namespace zuv {
namespace {

/// While the start screen is up it is the title: the back key offers to quit there, as on the title wheel, and
/// nowhere else among the select screens.
void stands_as_title(bool title) {
    Transition_Manager::MENU_LEVEL_GLOBAL_1 = title;
}

} // namespace

void MainMenuScreen::on_create() {
    if (!UILevelGeneration::find()) {
        world().load_scene(PreGameUIScreen::BACKGROUND_SCENE_NAME, World::Load::additive);
    }
    scaleTransitionObject_ = &node().get_or_add<UniformScaleSetter>();
    stands_as_title(true);
}

void MainMenuScreen::OnScreenReenabled() {
    BaseUIScreen::OnScreenReenabled();
    nextScreen_->set_alpha(1);
    scaleTransitionObject_->StartTransitionIn();
    stands_as_title(true);
}

bool MainMenuScreen::StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed) {
    if (!BaseUIScreen::StartTransitionToNewScene(screen_name, std::move(on_removed))) {
        return false;
    }
    nextScreen_->set_alpha(0);
    scaleTransitionObject_->StartTransitionOut();
    stands_as_title(false);
    return true;
}

void MainMenuScreen::OnMainMenuButtonClicked() {
    StartTransitionToNewScene(scene_names::world_select,
                              [] { world().load_scene(scene_names::world_select, World::Load::additive); });
}

} // namespace zuv
