#include "menu/select/main_menu_screen.h"

#include "core/status/scene_names.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "ui/background/ui_level_generation.h"

namespace zuv {

void MainMenuScreen::on_create() {
    if (!UILevelGeneration::find()) {
        world().load_scene(PreGameUIScreen::BACKGROUND_SCENE_NAME, World::Load::additive);
    }
    scaleTransitionObject_ = &node().get_or_add<UniformScaleSetter>();
}

void MainMenuScreen::OnScreenReenabled() {
    BaseUIScreen::OnScreenReenabled();
    nextScreen_->set_alpha(1);
    scaleTransitionObject_->StartTransitionIn();
}

bool MainMenuScreen::StartTransitionToNewScene(const std::string& screen_name, std::function<void()> on_removed) {
    if (!BaseUIScreen::StartTransitionToNewScene(screen_name, std::move(on_removed))) {
        return false;
    }
    nextScreen_->set_alpha(0);
    scaleTransitionObject_->StartTransitionOut();
    return true;
}

void MainMenuScreen::OnMainMenuButtonClicked() {
    StartTransitionToNewScene(scene_names::world_select,
                              [] { world().load_scene(scene_names::world_select, World::Load::additive); });
}

} // namespace zuv
