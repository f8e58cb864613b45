#include "editor/painting/paint_listener.h"

#include "core/level/disc_grid.h"
#include "editor/level_model.h"
#include "editor/painting/editor_input.h"
#include "editor/screen/fixed_switch.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer.h"
#include "popups/purchases/purchase_execution.h"
#include "state/store/settings.h"

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

/// Well under the narrowest cell, the innermost ring's, so that a stroke's samples miss none that it crosses.
constexpr float stroke_sample_spacing = 0.1F;

/// Before a stroke's first cell; unlike `no_cell`, which a stroke may paint (and so count as a change).
constexpr int no_stroke_cell = -2;

using Phase = Touch::Phase;

} // namespace

int PaintListener::within_canvas(int index) {
    switch (POP_UP_generic::canvas_size_selected) {
    case 0:
        return index > canvas_small_index_threshold ? 0 : index;
    case 1:
        return index > canvas_med_index_threshold ? 0 : index;
    default:
        return index;
    }
}

Vec2 PaintListener::on_disc(Vec2 screen_point) const {
    const Vec3 world = cam_->to_world(screen_point, -cam_->node().world_position().z);
    return Vec2(world) - Vec2(levelCentre_->world_position());
}

int PaintListener::cell_under(Vec2 screen_point) const {
    const Vec2 place = on_disc(screen_point);
    return Utilities::GetArrayIndexFromPosition(place.x, place.y, LevelEditorLevelGenerator::rotation());
}

void PaintListener::on_late_frame() {
    if (SaveDataManager::STEAM_VERSION) {
        follow_mouse();
    } else {
        follow_touch();
    }
}

void PaintListener::on_disable() {
    end_stroke();
}

void PaintListener::follow_touch() {
    const std::span<const Touch> touches = input().touches();
    if (touches.empty()) {
        return;
    }
    if (touches.size() >= 2) {
        // Two fingers move the camera; painting waits for a new touch off the interface.
        can_paint_ = false;
        end_stroke();
        return;
    }
    const Touch& touch = touches[0];
    switch (touch.phase) {
    case Phase::began:
        can_paint_ = editor_takes_input() && !pointer().over_interface();
        begin_stroke(touch.position);
        break;
    case Phase::moved:
        if (can_paint_ && editor_takes_input()) {
            stroke_to(touch.position, cellToPaint);
        }
        break;
    case Phase::ended:
        if (can_paint_ && editor_takes_input()) {
            stroke_to(touch.position, cellToPaint);
        }
        end_stroke();
        break;
    case Phase::stationary:
        break;
    }
}

void PaintListener::follow_mouse() {
    const Input& in = input();
    // The space bar and the middle button turn the left button into a pan.
    const bool panning = in.held(Key::space) || in.held(MouseButton::middle);
    const bool drawing = in.held(MouseButton::left) && !panning;
    const bool erasing = in.held(MouseButton::right) && !drawing && !panning;
    const bool began = (drawing && in.pressed(MouseButton::left)) || (erasing && in.pressed(MouseButton::right));
    if (!drawing && !erasing) {
        end_stroke();
        return;
    }
    // A stroke keeps to the button that began it: the other one, held on after it, paints nothing.
    if (began || !last_place_ || erasing != stroke_erases_) {
        can_paint_ = began && editor_takes_input() && !pointer().over_interface();
        stroke_erases_ = erasing;
        begin_stroke(in.mouse_position());
    }
    if (can_paint_ && editor_takes_input()) {
        stroke_to(in.mouse_position(), drawing ? cellToPaint : CELL_ID::NONE);
    }
}

void PaintListener::begin_stroke(Vec2 screen_point) {
    last_place_ = on_disc(screen_point);
    last_cell_ = no_stroke_cell;
}

void PaintListener::end_stroke() {
    last_place_.reset();
    last_cell_ = no_stroke_cell;
    if (panels_hidden_) {
        panels_hidden_ = false;
        if (auto* panels = UI_Fixed_Switch_on_off::find()) {
            panels->temp_reveal_panels();
        }
    }
}

void PaintListener::stroke_to(Vec2 screen_point, CELL_ID kind) {
    const Vec2 to = on_disc(screen_point);
    const Vec2 from = last_place_.value_or(to);
    const int samples = static_cast<int>(std::ceil(glm::distance(from, to) / stroke_sample_spacing));
    const float rotation = LevelEditorLevelGenerator::rotation();
    // From the stroke's last place, whose cell is painted already unless the stroke has only begun.
    for (int sample = 0; sample <= samples; ++sample) {
        const float share = samples == 0 ? 1.0F : static_cast<float>(sample) / static_cast<float>(samples);
        const Vec2 place = glm::mix(from, to, share);
        const int index = Utilities::GetArrayIndexFromPosition(place.x, place.y, rotation);
        if (index != last_cell_) {
            paint_cell(index, kind);
            last_cell_ = index;
        }
    }
    last_place_ = to;
    if (!panels_hidden_) {
        panels_hidden_ = true;
        if (auto* panels = UI_Fixed_Switch_on_off::find()) {
            panels->temp_hide_panels();
        }
    }
}

void PaintListener::paint_cell(int index, CELL_ID kind) {
    using namespace LevelEditorLevelGenerator;
    OnNewBlocksToBePlaced();
    SetWedge(static_cast<int>(kind), within_canvas(index));
    OnBlockPlacementFinished();
}

} // namespace zuv
