/*
 * Shows the edited level as coloured wedges by reading it afresh, so code that changes the level
 * has nothing to report to the disc. The wedges are made once; late in each frame the menu's state
 * decides whether the view is on, and while it is, the turn and the cells are read from
 * LevelEditorLevelGenerator. The view and the menu background are switched as opposites. The
 * builder at the end joins camera, painting controls and disc under one node.
 */
#include "editor/disc/editor_disc.h"

#include "core/disc/cell_shapes.h"
#include "core/level/disc_grid.h"
#include "core/status/layers.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/painting/interaction_manager.h"
#include "editor/painting/paint_listener.h"
#include "editor/painting/pointer_controls.h"
#include "editor/panels/palette_slots.h"
#include "editor/screen/canvas_web.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

#include <cmath>

namespace zuv {
namespace {

// The two rings must span the indices from level_index::first_cell up to
// level_index::editable_end, because follow_the_level dereferences the wedge of each of those
// without a null check.
constexpr int first_ring = 2;
constexpr int last_ring = GlobalSettings::MAX_LAYERS_IN_DATA - 1;

/// A faint cell, a shade over the background, so that the canvas shows where painting takes.
constexpr Colour empty_cell_colour = Colours::background_light_25;

/// What a wedge shows: its kind's look. A painted cell beyond the chosen canvas still shows, since the level keeps it
/// and plays it; an empty one there is not drawn, so that the canvas's edge stays plain.
const std::shared_ptr<Material>* look_at(int index, int value) {
    const bool known = value > 0 && value < static_cast<int>(CELL_ID::MAX);
    // Zero, a negative number and a number past the last kind all count as empty. An empty cell is
    // drawn only if within_canvas hands its index back unchanged.
    if (!known && PaintListener::within_canvas(index) != index) {
        return nullptr;
    }
    return &Editor_disc::look_of(known ? static_cast<CELL_ID>(value) : CELL_ID::NONE);
}

} // namespace

// The materials are made on the first call and live until the program ends. Wedges of one kind
// share one material, which lets follow_the_level compare pointers instead of colours.
// CELL_ID::MAX itself is out of range and makes at() throw.
const std::shared_ptr<Material>& Editor_disc::look_of(CELL_ID kind) {
    static const auto looks = [] {
        std::array<std::shared_ptr<Material>, static_cast<std::size_t>(CELL_ID::MAX)> made;
        for (std::size_t each = 0; each < made.size(); ++each) {
            // An empty cell has the eraser's slot, but not its look.
            const auto painted = static_cast<CELL_ID>(each);
            const auto slot = static_cast<std::size_t>(palette_slots::slot_of(painted));
            made.at(each) = make_material(painted == CELL_ID::NONE ? empty_cell_colour
                                                                   : Colour(Colours::UI_editor_palette_.at(slot)));
        }
        return made;
    }();
    return looks.at(static_cast<std::size_t>(kind));
}

Editor_disc::Editor_disc(Node& view, Node& menu_background) : view_(&view), menu_background_(&menu_background) {}

void Editor_disc::on_create() {
    Node& disc = view_->add_child("Editor disc");
    disc_ = &disc;
    // A wedge's name gives the wedges before its ring, its ring and its cell.
    int before = 0;
    // The comma runs left to right, so the count of the ring just finished is added before the
    // ring advances: ring 2 starts at 0, ring 3 at the number of cells in ring 2.
    for (int ring = first_ring; ring <= last_ring; before += Utilities::GetNumberOfSegmentsInLayer(ring), ++ring) {
        const int first = Utilities::GetTotalCellsTakenUpToLayer(ring);
        for (int segment = 0; segment < Utilities::GetNumberOfSegmentsInLayer(ring); ++segment) {
            Node& wedge = disc.add_child(fmt::format("Wedge: {}Layer: {}Array: {}", before, ring, first + segment));
            pose_wedge(wedge, first + segment);
            wedges_.at(static_cast<std::size_t>(first + segment)) = wedge.add<MeshRenderer>(flat_wedge_mesh(ring));
        }
    }
    // Starting hidden matches a menu that opens elsewhere: on_late_frame then sees no difference
    // and leaves the background alone.
    view_->set_active(false);
}

// Both layers are compared because they differ while the camera travels, and the disc stays hidden
// until it has arrived.
bool Editor_disc::editor_shown() {
    using namespace Create_Main_Menu;
    constexpr int sub_menu_layer = 2;
    return menu_type == MenuType::create && current_menu_zoom_layer == sub_menu_layer &&
           target_menu_zoom_layer == sub_menu_layer;
}

void Editor_disc::on_late_frame() {
    const bool shown = editor_shown();
    if (shown) {
        // Runs before the view is switched on, so the first visible frame already has cells that
        // changed while it was hidden.
        follow_the_level();
    }
    if (view_->active() != shown) {
        view_->set_active(shown);
        // The camera clears to the background's colour; the image would hide the disc.
        if (menu_background_) {
            menu_background_->set_active(!shown);
        }
    }
}

void Editor_disc::follow_the_level() {
    disc_->set_angle(LevelEditorLevelGenerator::rotation());
    for (int index = level_index::first_cell; index < level_index::editable_end; ++index) {
        MeshRenderer& wedge = *wedges_[static_cast<std::size_t>(index)];
        const std::shared_ptr<Material>* look =
            look_at(index, LevelEditorLevelGenerator::levelArray[static_cast<std::size_t>(index)]);
        const Material* wanted = look ? look->get() : nullptr;
        if (wedge.material.get() != wanted) {
            wedge.material = look ? *look : nullptr;
        }
    }
}

const MeshRenderer* Editor_disc::wedge(int index) const {
    if (index < level_index::first_cell || index >= level_index::editable_end) {
        return nullptr;
    }
    return wedges_.at(static_cast<std::size_t>(index)).get();
}

std::optional<Vec2> Editor_disc::screen_place_of(int index) const {
    const auto* camera = CameraController::find();
    // The wedge lookup also checks the range, so the ring helpers below get only indices that have
    // a wedge.
    if (!wedge(index) || !view_->active() || !camera) {
        return std::nullopt;
    }
    const int ring = Utilities::ConvertIndexToLayer(index);
    const float width = Utilities::GetRotationOfSegmentInLayer(ring);
    const float radius = (static_cast<float>(ring) + 0.5F) * GlobalSettings::LAYER_THICKNESS + drawn_ring_offset;
    // Clockwise from the top, less the disc's anticlockwise turn.
    const float angle = glm::radians((static_cast<float>(Utilities::ConvertIndexToSegment(index)) + 0.5F) * width -
                                     LevelEditorLevelGenerator::rotation());
    const Vec3 place = disc_->world_position() + Vec3(radius * std::sin(angle), radius * std::cos(angle), 0);
    return Vec2(camera->node().get<Camera>()->to_screen(place));
}

void build_editor_disc(Node& scene, Node& menu_background) {
    Node& editor = scene.add_child("Editor");
    editor.set_layer(layers::editor);
    Node& view = editor.add_child("Editor view");
    Node& eye = view.add_child("Editor camera");
    eye.set_position({0, 0, CameraController::start_zoom});
    Camera& camera = eye.add<Camera>();
    camera.set_layers({layers::editor});
    camera.depth = camera_depths::editor;
    camera.background = Colours::background;
    eye.add<CameraController>();
    auto& painting = eye.add<PaintListener>(camera, view);
    eye.add<LevelEditorInteractionManager>(painting);
    eye.add<Editor_pointer_controls>();
    // The disc component sits on the view's parent, so hiding the view does not switch off the
    // node whose late frame has to show it again.
    editor.add<Editor_disc>(view, menu_background);
    // Over the disc, and unturned with it.
    build_canvas_web(view);
}

} // namespace zuv
