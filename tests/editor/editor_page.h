#pragma once

#include "core/disc/cell_shapes.h"
#include "core/level/disc_grid.h"
#include "editor/disc/editor_disc.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/widgets/inspection.h"
#include "menu/open_menu_page.h"
#include "popups/purchases/purchase_execution.h"
#include "support/test_game.h"

#include <cmath>

namespace zuv {

/// The game open on the editor's page, with an empty level on the small canvas and the tutorial declined.
class EditorPage : public TestGame {
public:
    explicit EditorPage(const Options& options = {}) : TestGame(options) {
        LevelEditorLevelGenerator::GenerateLevel();
        POP_UP_generic::canvas_size_selected = 0;
        open_menu_page(*this, "create", 0);
        decline_the_create_tutorial(*this);
        frames(5);
    }

    static CameraController& camera() { return *CameraController::find(); }
    static Vec3 camera_place() { return camera().node().position(); }

    /// The middle of a cell on the screen, as the turned disc shows it.
    static Vec2 screen_of(int ring, int segment) {
        const float width = Utilities::GetRotationOfSegmentInLayer(ring);
        const float radius = (static_cast<float>(ring) + 0.5F) * GlobalSettings::LAYER_THICKNESS + drawn_ring_offset;
        const float angle =
            glm::radians((static_cast<float>(segment) + 0.5F) * width - LevelEditorLevelGenerator::rotation());
        const Camera& eye = *camera().node().get<Camera>();
        return Vec2(eye.to_screen({radius * std::sin(angle), radius * std::cos(angle), 0}));
    }

    static int cell(int ring, int segment) {
        return LevelEditorLevelGenerator::levelArray[static_cast<std::size_t>(Utilities::cell_index(ring, segment))];
    }

    /// A place at which the pointer finds that control.
    static Vec2 control_point(std::string_view name) { return inspect_screen().control(name)->point; }
};

} // namespace zuv
