#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

namespace zuv {

/// A thick line through points: a ribbon that faces the camera. It needs two points and a material.
class LineRenderer final : public Drawable {
public:
    explicit LineRenderer(std::shared_ptr<Material> look = {}, float width = 1)
        : material(std::move(look)), start_width(width), end_width(width) {}

    void draw(Painter& painter) override;

    void set_width(float width) { start_width = end_width = width; }

    std::shared_ptr<Material> material;
    std::vector<Vec3> points;
    /// Whether the points are in the world; otherwise they are in the node's space and move with it.
    bool world_space = false;
    /// Joins the last point to the first.
    bool loop = false;
    /// In world units whatever the node's scale, changing evenly along the line's length.
    float start_width;
    float end_width;
    /// Multiplies both widths.
    float width_factor = 1;
};

} // namespace zuv
