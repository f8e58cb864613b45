/*
 * Gives the world three scene names, each with the function that builds its scene; the functions
 * are passed on, not called here.
 */
#include "screens/scene_menu/scene_menu_scenes.h"

#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "screens/scene_menu/profile_screen.h"
#include "screens/scene_menu/settings_screen.h"
#include "screens/scene_menu/shop_screen.h"

namespace zuv {

void define_scene_menu_scenes() {
    world().define_scene(scene_names::settings, build_settings_screen);
    world().define_scene(scene_names::shop, build_shop_screen);
    world().define_scene(scene_names::profile, build_profile_screen);
}

} // namespace zuv
