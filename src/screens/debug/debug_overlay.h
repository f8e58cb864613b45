#pragma once

namespace zuv {
class Node;

enum class DebugOverlayPlace { menu, level };

/// Under `--testing`, the development overlay in a corner of the scene, over the pop-ups so that it can watch and
/// work them, and folding away under its tab. In a level it can also complete the level.
void add_debug_overlay(Node& scene, DebugOverlayPlace place);

} // namespace zuv
