#pragma once

#include "engine/scene/object.h"

namespace zuv {
class Node;
}

/// The places on the menu canvas where the editor's panels are built, set as they are made.
namespace zuv::POP_UP_generic::editor_parents {

/// At the left and right edges of the screen, shown with the editor: the counter and the panels' switches.
inline Ref<Node> editor_left_menu_parent;
inline Ref<Node> editor_right_menu_parent;
/// Within those, the side panels that the player opens: the palette and the menu, with their help columns.
inline Ref<Node> palette_panel;
inline Ref<Node> menu_panel;
/// Under the top edge: the level-name and play buttons.
inline Ref<Node> editor_top_panel;

} // namespace zuv::POP_UP_generic::editor_parents
