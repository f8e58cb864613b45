#pragma once

#include "engine/render/mesh.h"

#include <vector>

namespace zuv {

/// The clips in force as they cross the plane z = 0 of one transform.
struct ClipRegion {
    /// What the clips that are upright in this plane leave.
    Box box;
    /// The other edges: (x, y, 1) is kept where its product with each is not negative.
    std::vector<Vec3> slanted;

    /// Cuts a convex polygon of this plane.
    void cut(std::vector<Vertex>& polygon) const;
};

/// Nested clips. They cut the geometry itself, so they break no batch and hold on any plane.
class ClipStack {
public:
    void push(const Box& box, const Mat4& local_to_world);
    void pop();
    void clear() { planes_.clear(); }
    bool empty() const { return planes_.empty(); }

    void find_region(const Mat4& local_to_world, ClipRegion& region) const;

private:
    /// Four for each clip, in the world, positive inside.
    std::vector<Vec4> planes_;
};

} // namespace zuv
