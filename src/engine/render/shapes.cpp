#include "engine/render/picture.h"

#include <algorithm>
#include <compare>
#include <map>

namespace zuv::shapes {
namespace {

constexpr float thinnest = 0.001F;

/// A box with round corners, filled or only a rim, whose middle lines can be stretched to any length.
struct Rounded {
    float side;
    float radius;
    /// 0 fills it.
    float rim;

    auto operator<=>(const Rounded&) const = default;

    float distance(Vec2 point) const {
        const Vec2 beyond = glm::abs(point) - (side / 2 - radius);
        const float outside =
            glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
        return rim > 0 ? std::max(outside, -outside - rim) : outside;
    }
};

/// Shapes that differ only in scale share their texels.
Picture picture_of(const Rounded& shape) {
    static std::map<Rounded, Picture> made;
    const Rounded unit{1, shape.radius / shape.side, shape.rim / shape.side};
    const auto [entry, is_new] = made.try_emplace(unit);
    if (is_new) {
        entry->second = Picture::from_distance({1, 1}, [&unit](Vec2 point) { return unit.distance(point); });
    }
    Picture picture = entry->second;
    picture.size = Vec2(shape.side);
    return picture;
}

Picture nine_slice(const Rounded& shape) {
    Picture picture = picture_of(shape);
    picture.border = shape.side / 2;
    return picture;
}

} // namespace

Picture circle() {
    return picture_of({1, 0.5F, 0});
}

Picture ring(float thickness) {
    return thickness < 1 ? picture_of({1, 0.5F, std::max(thickness / 2, thinnest)}) : circle();
}

Picture rounded_box(float radius) {
    return radius > 0 ? nine_slice({2 * radius, radius, 0}) : Picture{};
}

Picture rounded_outline(float radius, float thickness) {
    // The centre is stretched over the whole inside, so it must lie well clear of the rim.
    const float rim = std::max(thickness, thinnest);
    return nine_slice({2 * std::max(radius, 2 * rim), radius, rim});
}

} // namespace zuv::shapes
