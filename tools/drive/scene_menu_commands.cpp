/*
 * Loads one of three menu scenes on top of what is open, turning down any other name before
 * anything is loaded, and runs three frames before the command is over.
 */
#include "drive/scene_menu_commands.h"

#include "core/status/scene_names.h"
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace zuv::drive {

void open_scene_menu_screen(Request& request) {
    const std::string name = request.word();
    request.end();
    const std::array<std::string, 3> screens{scene_names::settings, scene_names::shop, scene_names::profile};
    if (std::ranges::find(screens, name) == screens.end()) {
        throw std::runtime_error("the screen is Settings, Shop or Profile");
    }
    world().load_scene(name, World::Load::additive);
    request.player.frames(3);
}

} // namespace zuv::drive
