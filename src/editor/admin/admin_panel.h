#pragma once

namespace zuv {
class Node;

/// The administrator's tools on the editor's page: the world and level of the level files with their load and save,
/// the targets, and the three daily options. Nothing is built unless the game runs as the administrator's, and the
/// panel shows only while the menu camera stands at the editor.
void build_editor_admin_panel(Node& canvas);

} // namespace zuv
