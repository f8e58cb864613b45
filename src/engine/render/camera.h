#pragma once

#include "engine/math/colour.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

#include <bitset>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zuv {

/// A perspective view along its node's z axis. Running cameras are drawn one over the other by rising `depth`.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    /// Vertical, in degrees.
    float field_of_view = 60;
    float near_plane = 0.3F;
    float far_plane = 2000;
    int depth = 0;
    /// Without one, what earlier cameras drew shows through.
    std::optional<Colour> background;

    /// It sees only these layers; at first, layer 0.
    void set_layers(std::initializer_list<Layer> layers);
    bool sees(Layer layer) const;

    /// Places on the screen are pixels from the lower left corner, as the pointer's are.
    Ray ray_through(Vec2 screen_point) const;
    /// The z of the result is the distance in front of the camera.
    Vec3 to_screen(Vec3 world_point) const;
    /// The point of the world under a place of the screen, at that distance in front of the camera.
    Vec3 to_world(Vec2 screen_point, float distance) const;

    /// How it sees the world on a picture of that many pixels.
    View view(IVec2 size) const;

    /// The running cameras, in the order of drawing.
    static std::vector<Camera*> all();

private:
    /// The length that a pixel covers at a distance of 1.
    float pixel_size(IVec2 size) const;
    /// From the camera to what lies under a place of the screen at a distance of 1.
    Vec3 unit_deep(Vec2 screen_point) const;

    std::bitset<32> layers_{1};
};

} // namespace zuv
