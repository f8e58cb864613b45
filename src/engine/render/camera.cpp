/*
 * Maps between the world and the screen, and keeps a list of the cameras that exist. The
 * constructor and destructor maintain that list, from which `all` picks and sorts. The conversions
 * for screen points share `pixel_size` and `unit_deep`, so they agree on the scale.
 */
#include "engine/render/camera.h"

#include "engine/platform/platform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zuv {
namespace {

/// The oldest first.
std::vector<Camera*> cameras;

// At least 1 each way, since `pixel_size` divides by the height.
IVec2 screen_size() {
    return glm::max(platform().screen_size(), 1);
}

} // namespace

Camera::Camera() {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

void Camera::set_layers(std::initializer_list<Layer> layers) {
    layers_.reset();
    for (const Layer layer : layers) {
        layers_[static_cast<std::size_t>(layer)] = true;
    }
}

bool Camera::sees(Layer layer) const {
    return layers_[static_cast<std::size_t>(layer)];
}

// With 60 degrees and 600 rows this is 2 * tan(30°) / 600, about 0.0019.
float Camera::pixel_size(IVec2 size) const {
    return 2 * std::tan(glm::radians(field_of_view) / 2) / static_cast<float>(size.y);
}

// Not normalised: its part along the view axis is 1, so `to_world` can multiply it by a depth.
Vec3 Camera::unit_deep(Vec2 screen_point) const {
    const IVec2 size = screen_size();
    return node().world_rotation() * Vec3((screen_point - Vec2(size) / 2.0F) * pixel_size(size), 1);
}

Ray Camera::ray_through(Vec2 screen_point) const {
    return {node().world_position(), glm::normalize(unit_deep(screen_point))};
}

Vec3 Camera::to_screen(Vec3 world_point) const {
    const IVec2 size = screen_size();
    const Vec3 seen = glm::inverse(node().world_rotation()) * (world_point - node().world_position());
    // A point level with the camera lands in the centre. One behind it comes out mirrored with a
    // negative z, so check z first.
    const Vec2 from_centre = seen.z == 0 ? Vec2(0) : Vec2(seen) / (seen.z * pixel_size(size));
    return {Vec2(size) / 2.0F + from_centre, seen.z};
}

Vec3 Camera::to_world(Vec2 screen_point, float distance) const {
    return node().world_position() + unit_deep(screen_point) * distance;
}

View Camera::view(IVec2 size) const {
    const Vec2 pixels = glm::max(size, 1);
    const Vec3 eye = node().world_position();
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(field_of_view), pixels.x / pixels.y, near_plane, far_plane);
    // `translate` multiplies on the right, so points are moved first and then rotated.
    const Mat4 world_to_camera = glm::translate(glm::mat4_cast(glm::inverse(node().world_rotation())), -eye);
    return {projection * world_to_camera, Vec4(eye, 1), node().world_rotation() * Vec3(0, 0, 1), pixels,
            pixel_size(pixels)};
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> running;
    std::ranges::copy_if(cameras, std::back_inserter(running),
                         [](const Camera* camera) { return camera->alive() && camera->running(); });
    // Stable, so cameras of equal depth stay in the order of their construction.
    std::ranges::stable_sort(running, {}, &Camera::depth);
    return running;
}

} // namespace zuv
