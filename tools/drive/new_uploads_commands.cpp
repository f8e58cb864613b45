#include "drive/new_uploads_commands.h"

#include "core/status/scene_names.h"
#include "engine/engine.h"

namespace zuv::drive {

void open_new_uploads(Request& request) {
    request.end();
    world().load_scene(scene_names::new_uploads, World::Load::additive);
    // Built, then answered, then filled.
    request.player.frames(3);
}

} // namespace zuv::drive
