#pragma once

#include "engine/math/vectors.h"

#include <cstdint>
#include <vector>

namespace zuv {

/// The closed contours of a shape as straight edges, in texels with y up. Curves are cut finely enough to look round.
class Outline {
public:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void move_to(Vec2 point) { pen_ = point; }
    void line_to(Vec2 point);
    void curve_to(Vec2 first_control, Vec2 second_control, Vec2 point);

    bool empty() const { return edges_.empty(); }
    /// Only of an outline that is not empty.
    Box bounds() const;

    /// The values for `Picture::from_distance_field` of the area whose lower left is `corner`.
    std::vector<std::uint8_t> distance_field(IVec2 corner, IVec2 texels) const;

private:
    std::vector<Edge> edges_;
    Vec2 pen_{0};
};

} // namespace zuv
