/*
 * Keeps each clip as four world planes and turns them, for one transform at a time, into edges
 * that polygons in its z = 0 plane are cut by. push adds exactly four planes whatever the box,
 * which is what lets pop drop four without looking. find_region must run again when the clips or
 * the transform change, as a ClipRegion is a snapshot.
 */
#include "engine/render/batch/clip_stack.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zuv {
namespace {

constexpr std::size_t planes_per_clip = 4;
constexpr float far_away = std::numeric_limits<float>::max();
/// An edge with less slope than this is upright but for rounding.
constexpr float upright_slope = 1e-4F;
// Its product with any point (x, y, z, 1) is -1, so every point is outside.
constexpr Vec4 keeps_nothing{0, 0, 0, -1};

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            to_bytes(mix(from.colour, to.colour, share))};
}

// Walks the sides of the polygon, appends the kept corners and crossings behind the old ones, then
// erases the old. An empty polygon stays empty.
void cut_by(Vec3 edge, std::vector<Vertex>& polygon) {
    const auto height = [edge](const Vertex& corner) { return glm::dot(edge, Vec3(Vec2(corner.position), 1)); };
    const std::size_t count = polygon.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Copies, because push_back may move the vector's memory.
        const Vertex from = polygon[index];
        const Vertex to = polygon[(index + 1) % count];
        if (height(from) >= 0) {
            polygon.push_back(from);
        }
        if ((height(from) >= 0) != (height(to) >= 0)) {
            // The signs differ, so the divisor is not zero. Heights of 3 and -1 give a share of 3
            // / 4.
            polygon.push_back(between(from, to, height(from) / (height(from) - height(to))));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

void ClipRegion::cut(std::vector<Vertex>& polygon) const {
    for (const Vec3 edge :
         {Vec3(1, 0, -box.min.x), Vec3(-1, 0, box.max.x), Vec3(0, 1, -box.min.y), Vec3(0, -1, box.max.y)}) {
        cut_by(edge, polygon);
    }
    for (const Vec3 edge : slanted) {
        cut_by(edge, polygon);
    }
}

void ClipStack::push(const Box& box, const Mat4& local_to_world) {
    const Vec3 right = local_to_world[0];
    const Vec3 up = local_to_world[1];
    const Vec3 normal = glm::cross(right, up);
    if (box.empty() || glm::length(normal) == 0) {
        planes_.insert(planes_.end(), planes_per_clip, keeps_nothing);
        return;
    }
    const Vec3 low = transform_point(local_to_world, {box.min, 0});
    const Vec3 high = transform_point(local_to_world, {box.max, 0});
    // Each inward direction lies in the box's plane, square to one pair of its sides, so a sheared
    // box is clipped along its real edges. It points from low to high even when the transform
    // mirrors.
    for (const Vec3 inward : {glm::cross(up, glm::normalize(normal)), glm::cross(glm::normalize(normal), right)}) {
        planes_.emplace_back(inward, -glm::dot(inward, low));
        planes_.emplace_back(-inward, glm::dot(inward, high));
    }
}

void ClipStack::pop() {
    assert(!planes_.empty());
    planes_.resize(planes_.size() - planes_per_clip);
}

void ClipStack::find_region(const Mat4& local_to_world, ClipRegion& region) const {
    region.box = {Vec2(-far_away), Vec2(far_away)};
    region.slanted.clear();
    for (const Vec4 plane : planes_) {
        // A row vector times the matrix moves the plane into local space, where z = 0 makes its
        // third part irrelevant.
        const Vec4 local = plane * local_to_world;
        const int axis = std::abs(local.x) > std::abs(local.y) ? 0 : 1;
        // Equality counts as slanted, so an edge with x and y both zero lands here too and never
        // reaches the divisions below. Its w alone then keeps or removes everything, as
        // keeps_nothing needs.
        if (std::abs(local[1 - axis]) >= upright_slope * std::abs(local[axis])) {
            region.slanted.emplace_back(local.x, local.y, local.w);
        } else if (local[axis] > 0) {
            // 2x - 6 >= 0 becomes x >= 3; a negative factor turns the comparison round and bounds
            // the maximum.
            region.box.min[axis] = std::max(region.box.min[axis], -local.w / local[axis]);
        } else {
            region.box.max[axis] = std::min(region.box.max[axis], -local.w / local[axis]);
        }
    }
}

} // namespace zuv
