#pragma once

#include "engine/math/vectors.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <array>
#include <functional>
#include <memory>

namespace zuv {

class LineRenderer;

/// How a ring starts and how fast it grows and thins. Growth and thinning are per frame at 60 frames a second.
struct RippleShape {
    /// Points of the closed line; at most `max_points`.
    int max_trails = 25;
    /// Degrees between neighbouring points. 25 of them make one turn and a little more, so the line closes.
    float rotation_offset = 16;
    float initial_line_width = 1.5F;
    float ripple_radius = 0.2F;
    float ripple_radius_acc = 0.2F;
    /// The growth is reduced each frame until it comes down to this.
    float decelerationThreshold = 0.015F;
    float decellerationRate = 0.005F;
    float lineWidthReductionRate = 0.079F;
    /// The ring ends when its line is thinner than this.
    float destroyThreshold = 0.02F;
    /// It turns with the disc while it runs.
    bool parentToLevel = true;
    /// Outside any pool: it destroys itself when it ends.
    bool not_pooled = false;
};

/// An expanding ring around a point of the disc: a closed line whose radius grows while it thins.
class create_ripples final : public Component {
public:
    static constexpr int max_points = 100;
    using Finished = std::function<void(create_ripples&)>;

    create_ripples(const RippleShape& shape, std::shared_ptr<Material> material)
        : shape_(shape), start_(shape), material_(std::move(material)) {}

    /// Starts it where its node stands.
    void Activate();
    /// Back to its starting size, and inactive.
    void ResetRipples();
    /// Called when a pooled ring ends, or is stopped by a reset while it runs.
    void SetRipplesFinishedFunction(Finished finished) { onRipplesFinished = std::move(finished); }

    LineRenderer& line() const { return *line1; }
    float radius() const { return shape_.ripple_radius; }
    float width() const { return shape_.initial_line_width; }

    void on_create() override;
    void on_frame() override;

private:
    void place_points();
    void finish();

    RippleShape shape_;
    /// What a reset restores.
    RippleShape start_;
    std::shared_ptr<Material> material_;
    LineRenderer* line1 = nullptr;
    float z_pos = 0;
    std::array<float, max_points> trails_x{};
    std::array<float, max_points> trails_y{};
    Finished onRipplesFinished;
};

} // namespace zuv
