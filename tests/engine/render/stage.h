#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <functional>

namespace zuv {

constexpr Colour32 black = rgb(0x000000);
constexpr Colour32 white = rgb(0xFFFFFF);
constexpr Colour32 red = rgb(0xFF0000);
constexpr Colour32 green = rgb(0x00FF00);
constexpr Colour32 blue = rgb(0x0000FF);

MATCHER_P(LooksLike, colour, testing::PrintToString(colour)) {
    constexpr int tolerance = 3;
    return std::abs(arg.r - colour.r) <= tolerance && std::abs(arg.g - colour.g) <= tolerance &&
           std::abs(arg.b - colour.b) <= tolerance;
}

/// A captured picture, read from its centre with y up.
struct Shot {
    Bitmap bitmap;

    Colour32 at(int x, int y) const { return bitmap.at(bitmap.size.x / 2 + x, bitmap.size.y / 2 - 1 - y); }

    /// The area, in pixels, that white or red covers on black.
    double ink() const {
        double sum = 0;
        for (const Colour32 pixel : bitmap.pixels) {
            sum += pixel.r / 255.0;
        }
        return sum;
    }

    /// How many pixels it covers only in part.
    long soft_pixels() const {
        return std::ranges::count_if(bitmap.pixels, [](Colour32 pixel) { return pixel.r > 10 && pixel.r < 245; });
    }
};

/// A black screen of 200 by 200 whose camera shows one unit of the plane z = 0 on one pixel.
class Stage : public TestEngine {
public:
    Stage() : TestEngine({.screen_size = {200, 200}}) { camera.background = black; }

    Camera& add_camera() {
        Node& node = scene.add_child();
        node.set_position({0, 0, -100});
        auto& added = node.add<Camera>();
        added.field_of_view = 90;
        return added;
    }

    Node& add_node(Vec3 position = Vec3(0)) {
        Node& node = scene.add_child();
        node.set_position(position);
        return node;
    }

    SpriteRenderer& add_box(Colour colour, Vec3 position = Vec3(0), float side = 40) {
        return add_node(position).add<SpriteRenderer>(Picture{}, Vec2(side), colour);
    }

    MeshRenderer& add_sector(const RingSector& sector, Colour colour, Vec3 position = Vec3(0)) {
        return add_node(position).add<MeshRenderer>(Mesh::ring_sector(sector), make_material(colour));
    }

    /// The picture with an overlay that paints so.
    Shot shoot(const std::function<void(Painter&)>& paint = [](Painter&) {}) {
        struct Sketch : Overlay {
            void draw(Painter& painter) override { strokes(painter); }
            std::function<void(Painter&)> strokes;
        };
        auto& sketch = scene.add<Sketch>();
        sketch.strokes = paint;
        const Shot shot{renderer().capture()};
        sketch.remove();
        return shot;
    }

    Camera& camera = add_camera();
};

} // namespace zuv
