// A downloaded level's text put on the editor's screen: the editor's model loads it as the download does, the
// editor's disc follows it on the next frame, and what the editor would save is the same level again.

#include "core/level/level.h"
#include "core/level/level_array.h"
#include "core/status/open_menu.h"
#include "core/status/test_play.h"
#include "editor/disc/editor_disc.h"
#include "editor/level_options.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/world.h"
#include "headless_game.h"
#include "state/build_settings.h"
#include "state/start_up.h"
#include "support/temporary_folder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace {

namespace editor = zuv::LevelEditorLevelGenerator;

struct Game : HeadlessGame {
    Game() {
        // The editor's disc, with the menus standing on the create wheel's page, where it is shown.
        zuv::Node& scene = zuv::world().add_scene("Editor");
        zuv::build_editor_disc(scene, scene.add_child("Menu background"));
        zuv::Create_Main_Menu::menu_type = zuv::Create_Main_Menu::MenuType::create;
        zuv::Create_Main_Menu::current_menu_zoom_layer = 2;
        zuv::Create_Main_Menu::target_menu_zoom_layer = 2;
        editor::GenerateLevel();
        engine->frame();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<zuv::Level> level = zuv::Level::from_text(text);
    // A text that is no level leaves the edited one as it was.
    const auto before = zuv::LevelEditorLevelGenerator::SaveLevelToArray();
    if (editor::LoadDownloadedLevel(text, "Downloaded") != level.has_value()) {
        std::abort();
    }
    if (!level) {
        if (editor::SaveLevelToArray() != before) {
            std::abort();
        }
        return 0;
    }
    game.engine->frame();
    if (!zuv::Editor_disc::find() || !zuv::Editor_disc::editor_shown()) {
        std::abort();
    }
    // The level is on the disc as it came, and saves as the same level.
    const auto saved = editor::SaveLevelToArray();
    const std::span<const int> values = level->values();
    if (!std::equal(values.begin(),
                    values.begin() + std::min<std::ptrdiff_t>(std::ssize(values), zuv::level_index::editable_end),
                    saved.begin()) ||
        !zuv::Level::from_values(saved)) {
        std::abort();
    }
    if (editor::coins_left() < 0 || editor::undo_snapshots() != 0) {
        std::abort();
    }
    (void)editor::GetCurrentLevel().reduced();
    return 0;
}
