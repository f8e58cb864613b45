#pragma once

namespace zuv {
class LevelEditor;
}

/// The editor's top panel: the level-name button, which renames the level, and the play button, which tries it out.
namespace zuv::POP_UP_generic {

void create_editor_top_panel(LevelEditor& editor);

/// The play button: outside the create tutorial, or at its two stages that try the level out.
void press_editor_play(LevelEditor& editor);

} // namespace zuv::POP_UP_generic
