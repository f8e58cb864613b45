#include "editor/screen/canvas_web.h"

#include "core/disc/cell_shapes.h"
#include "core/level/disc_grid.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/icons.h"
#include "popups/purchases/purchase_execution.h"

#include <array>

namespace zuv {
namespace {

struct SizeLook {
    int outermost_ring;
    float start_arrow_y;
};

constexpr std::array<SizeLook, 3> looks{{{10, 10}, {19, 16.5F}, {25, 21}}};
constexpr int first_ring = 2;
constexpr float line_width = 0.05F;
constexpr float arrow_size = 1.4F;

float edge_radius(int ring) {
    return static_cast<float>(ring) * GlobalSettings::LAYER_THICKNESS + drawn_ring_offset;
}

/// A thin circle at the inner edge of each ring and at the outer edge of the last, and a spoke at each border of the
/// cells.
void draw_web(Node& web, int outermost, Colour colour) {
    for (int ring = first_ring; ring <= outermost + 1; ++ring) {
        const float radius = edge_radius(ring);
        Node& circle = web.add_child("ring");
        circle.add<SpriteRenderer>(shapes::ring(line_width / radius), Vec2(2 * radius), colour);
    }
    // The coarse rings' spokes run out to the rim; the fine rings add one between each two.
    const float rim = edge_radius(outermost + 1);
    const float coarse = Utilities::GetRotationOfSegmentInLayer(first_ring);
    const auto spoke = [&](float angle, float from) {
        Node& line = web.add_child("spoke");
        line.set_angle(angle);
        Node& bar = line.add_child("bar");
        bar.set_position({0, (from + rim) / 2, 0});
        bar.add<SpriteRenderer>(Picture{}, Vec2(line_width, rim - from), colour);
    };
    for (int index = 0; index < GlobalSettings::SEGMENTS_IN_LOWER_LAYER; ++index) {
        spoke(-coarse * static_cast<float>(index), edge_radius(first_ring));
        if (outermost >= GlobalSettings::LAYER_RESOLUTION_CUTOFF) {
            spoke(-coarse * (static_cast<float>(index) + 0.5F), edge_radius(GlobalSettings::LAYER_RESOLUTION_CUTOFF));
        }
    }
}

} // namespace

void Editor_web_manager::on_create() {
    // The web is made again with the menu scene, after a test play among others: it shows the size that is chosen.
    change_canvas_size(POP_UP_generic::canvas_size_selected);
}

void Editor_web_manager::change_canvas_size(int size_index) {
    canvas_size_index_ = size_index;
    if (size_index >= 0 && size_index < std::ssize(looks)) {
        start_arrow_y_ = looks.at(static_cast<std::size_t>(size_index)).start_arrow_y;
    }
    build();
}

void Editor_web_manager::build() {
    if (this_canvas_image_) {
        this_canvas_image_->destroy();
    }
    if (this_start_arrow_) {
        this_start_arrow_->destroy();
    }
    const bool known = canvas_size_index_ >= 0 && canvas_size_index_ < std::ssize(looks);
    outermost_ring_ = looks.at(known ? static_cast<std::size_t>(canvas_size_index_) : looks.size() - 1).outermost_ring;
    Node& web = node().add_child("canvas web");
    web.set_position({0, 0, -0.001F});
    draw_web(web, outermost_ring_, Colour(Colours::background_light).with_alpha(0.8F));
    this_canvas_image_ = &web;
    Node& arrow = node().add_child("start arrow");
    arrow.set_position({0, start_arrow_y_, -0.1F});
    arrow.add<SpriteRenderer>(icon("arrow_downward"), Vec2(arrow_size), Colours::background_light);
    this_start_arrow_ = &arrow;
}

Editor_web_manager& build_canvas_web(Node& parent) {
    return parent.add_child("Canvas web").add<Editor_web_manager>();
}

} // namespace zuv
