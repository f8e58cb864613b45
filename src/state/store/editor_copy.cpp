/*
 * Turns a community level's text into the level kept for the editor, parsing it completely before
 * the previous copy is replaced.
 */
#include "state/store/editor_copy.h"

#include <spdlog/spdlog.h>

namespace zuv::download_online_to_editor {

bool download_level(std::string_view level_text) {
    std::optional<Level> level = Level::from_text(level_text);
    if (!level) {
        spdlog::warn("the level could not be copied to the editor: its text is not a level");
        return false;
    }
    level_array_online = std::move(level);
    return true;
}

} // namespace zuv::download_online_to_editor
