#pragma once

/// The two middle stages of an upload from the editor: the player is logged in before the level's name is looked at
/// (stage 1 to 2), and the level has a name before it is looked up online (stage 2 to 3).
namespace zuv::UploadManager {

/// The connection for an upload is there: a logged-in player moves on to the name, anyone else is logged in first
/// and presses upload again.
void AttemptUpload();
/// An unnamed level asks for a name first; a named one moves on to the online lookup, when the upload waits for it.
void check_if_level_name_added();

} // namespace zuv::UploadManager
