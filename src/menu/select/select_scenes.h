#pragma once

namespace zuv {

/// The start screen, the world select and the level select, each a scene of its own on the screen stack.
void define_select_scenes();

} // namespace zuv
