#pragma once

namespace zuv {

/// The editor's pointer and keys mean nothing while the player types or a pop-up stands over the editor.
bool editor_takes_input();

} // namespace zuv
