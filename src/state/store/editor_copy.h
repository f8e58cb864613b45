#pragma once

#include "core/level/level.h"

#include <optional>
#include <string_view>

/// A community level that the player has copied for the editor, which paints it over its disc at once.
namespace zuv::download_online_to_editor {

/// The values of the last level copied.
inline std::optional<Level> level_array_online;

/// Keeps that level text for the editor. False, with nothing changed, when the text is not a level.
bool download_level(std::string_view level_text);

} // namespace zuv::download_online_to_editor
