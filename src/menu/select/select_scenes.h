#pragma once

#include <functional>

namespace zuv {

class Node;

/// The start screen, the world select and the level select, each a scene of its own on the screen stack. The start
/// screen's scene, once built, is handed to `over_the_start_screen` (the game's start-up intro plays there).
void define_select_scenes(std::function<void(Node& scene)> over_the_start_screen);

} // namespace zuv
