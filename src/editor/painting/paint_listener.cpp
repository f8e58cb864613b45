#include "editor/painting/paint_listener.h"

#include "core/disc/cell_shapes.h"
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
#include <array>
#include <cmath>

namespace zuv {
namespace {

/// Ring edges as far as the last ring that answers, and one spoke through the centre for each pair of opposite
/// boundaries of the 64 segments of a fine ring, which hold those of a coarse ring.
constexpr int ring_edges = GlobalSettings::MAX_LAYERS + 2;
constexpr int spokes = GlobalSettings::SEGMENTS_IN_HIGHER_LAYER / 2;
/// At most two crossings of each ring edge, one of each spoke, and the two ends.
constexpr std::size_t most_stops = 2 * ring_edges + spokes + 2;

/// The places, as shares of the way from `start` to `end`, where the segment passes a cell's edge, in order and with
/// both ends: between two of them the segment keeps within one cell, so that a place between each pair finds every
/// cell that it crosses, however briefly, even one that it only clips at a corner.
std::size_t stops_along(Vec2 start, Vec2 end, float rotation, std::array<float, most_stops>& stops) {
    // The spokes of the unturned disc, once; the segment is turned with the disc instead, which keeps its shares.
    static const auto spoke_directions = [] {
        std::array<Vec2, spokes> made{};
        const float width = Utilities::GetRotationOfSegmentInLayer(GlobalSettings::LAYER_RESOLUTION_CUTOFF);
        for (std::size_t spoke = 0; spoke < made.size(); ++spoke) {
            const float angle = glm::radians(static_cast<float>(spoke) * width);
            made.at(spoke) = Vec2(std::sin(angle), std::cos(angle));
        }
        return made;
    }();
    const float turn = glm::radians(rotation);
    const float cos_turn = std::cos(turn);
    const float sin_turn = std::sin(turn);
    const auto turned = [&](Vec2 place) {
        return Vec2(place.x * cos_turn + place.y * sin_turn, place.y * cos_turn - place.x * sin_turn);
    };
    const Vec2 from = turned(start);
    const Vec2 way = turned(end) - from;

    std::size_t count = 0;
    stops.at(count++) = 0;
    const float a = glm::dot(way, way);
    if (a > 0) {
        const auto keep = [&](float share) {
            if (share > 0 && share < 1) {
                stops.at(count++) = share;
            }
        };
        // A ring edge: |from + share * way| is the edge's radius.
        const float b = glm::dot(from, way);
        for (int edge = 0; edge < ring_edges; ++edge) {
            const float radius = drawn_ring_offset + static_cast<float>(edge) * GlobalSettings::LAYER_THICKNESS;
            const float c = glm::dot(from, from) - radius * radius;
            const float discriminant = b * b - a * c;
            if (discriminant > 0) {
                const float root = std::sqrt(discriminant);
                keep((-b - root) / a);
                keep((-b + root) / a);
            }
        }
        // A spoke: the place lies along its direction.
        for (const Vec2 along : spoke_directions) {
            const float across = along.x * way.y - along.y * way.x;
            if (across != 0) {
                keep((along.y * from.x - along.x * from.y) / across);
            }
        }
        std::sort(stops.begin() + 1, stops.begin() + static_cast<std::ptrdiff_t>(count));
    }
    stops.at(count++) = 1;
    return count;
}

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
            hide_panels();
        }
        break;
    case Phase::ended:
        // A tap only shows the panels again; they hide for a finger that moves.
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
        // A click paints and leaves the panels; they hide once the held button drags.
        const bool dragged = !began && last_place_ && on_disc(in.mouse_position()) != *last_place_;
        stroke_to(in.mouse_position(), drawing ? cellToPaint : CELL_ID::NONE);
        if (dragged) {
            hide_panels();
        }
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
    const float rotation = LevelEditorLevelGenerator::rotation();
    std::array<float, most_stops> stops{};
    const std::size_t count = stops_along(from, to, rotation, stops);
    const auto paint_at = [&](float share) {
        const Vec2 place = glm::mix(from, to, share);
        const int index = Utilities::GetArrayIndexFromPosition(place.x, place.y, rotation);
        if (index != last_cell_) {
            paint_cell(index, kind);
            last_cell_ = index;
        }
    };
    // From the stroke's last place, whose cell is painted already unless the stroke has only begun, through the
    // middle of each piece between two edges, to the present place.
    paint_at(0);
    for (std::size_t stop = 1; stop < count; ++stop) {
        if (stops.at(stop) > stops.at(stop - 1)) {
            paint_at((stops.at(stop - 1) + stops.at(stop)) / 2);
        }
    }
    paint_at(1);
    last_place_ = to;
}

void PaintListener::hide_panels() {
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
