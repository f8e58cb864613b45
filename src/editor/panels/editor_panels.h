#pragma once

namespace zuv {

class Node;

/// Builds the editor's interface on the menu canvas, hidden until the menu camera arrives at the create wheel: the
/// palette and the menu on the side panels with their switches, the coins-left counter, the top panel, and the undo
/// and pan buttons; the desktop's keys 1 to 0 and Z act on them.
void build_editor_panels(Node& canvas);

} // namespace zuv
