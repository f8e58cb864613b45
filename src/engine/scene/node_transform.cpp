/*
 * Keeps a node's position, rotation and scale relative to its parent and derives the world matrix
 * from them on demand. The setters only mark the node and its descendants stale; the next
 * local_to_world() rebuilds the matrix, ancestors first.
 */
#include "engine/scene/node.h"

#include <cmath>

namespace zuv {

void Node::set_position(Vec3 position) {
    position_ = position;
    invalidate_transform();
}

void Node::set_rotation(Quat rotation) {
    rotation_ = rotation;
    invalidate_transform();
}

float Node::angle() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    // A turn by t about z gives axes[0].y = sin t and axes[1].y = cos t. atan2 returns -180 to
    // 180, and the shift maps that to 0 to 360: -90 becomes 270, while 90 becomes 450 and wraps
    // back to 90.
    return std::fmod(glm::degrees(std::atan2(axes[0].y, axes[1].y)) + 360, 360.0F);
}

void Node::set_scale(Vec3 scale) {
    scale_ = scale;
    invalidate_transform();
}

// All below a stale node are stale too, so the walk can stop there.
void Node::invalidate_transform() {
    if (!transform_stale_) {
        transform_stale_ = true;
        for (const auto& child : children_) {
            child->invalidate_transform();
        }
    }
}

const Mat4& Node::local_to_world() const {
    if (transform_stale_) {
        const glm::mat3 axes = glm::mat3_cast(rotation_);
        const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                         Vec4(position_, 1));
        // Asking the parent first refreshes every stale ancestor, so no fresh node ever sits below
        // a stale one; invalidate_transform() relies on that when it stops early.
        local_to_world_ = parent_ ? parent_->local_to_world() * local : local;
        transform_stale_ = false;
    }
    return local_to_world_;
}

Vec3 Node::to_local(Vec3 world_point) const {
    const Mat4& matrix = local_to_world();
    // A zero scale here or in an ancestor flattens the matrix, which then has no inverse.
    return glm::determinant(matrix) == 0 ? Vec3(0) : transform_point(glm::inverse(matrix), world_point);
}

void Node::set_world_position(Vec3 position) {
    set_position(parent_ ? parent_->to_local(position) : position);
}

Quat Node::world_rotation() const {
    return parent_ ? parent_->world_rotation() * rotation_ : rotation_;
}

void Node::set_world_rotation(Quat rotation) {
    set_rotation(parent_ ? glm::inverse(parent_->world_rotation()) * rotation : rotation);
}

Vec3 Node::world_scale() const {
    return parent_ ? parent_->world_scale() * scale_ : scale_;
}

void Node::look_at(Vec3 target, Vec3 up) {
    const Vec3 forward = target - world_position();
    // Without a direction, or with one parallel to up, no rotation is defined and the present one
    // stays.
    if (glm::length(glm::cross(forward, up)) > 0) {
        set_world_rotation(glm::quatLookAtLH(glm::normalize(forward), up));
    }
}

} // namespace zuv
