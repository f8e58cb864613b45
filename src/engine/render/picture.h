#pragma once

#include "engine/math/vectors.h"
#include "engine/render/bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace zuv {

/// Pixels that go to the graphics driver when they are first drawn, so a headless run needs no driver.
class Texture;

/// Something to draw in a rectangle: a region of a texture. Cheap to copy. The empty picture is solid white.
///
/// Shapes, icons and glyphs are distance fields in a shared atlas: white, sharp at any size, and drawn in one batch.
struct Picture {
    std::shared_ptr<Texture> texture;
    /// The region, in fractions of the texture: `min` belongs to the picture's lower left corner.
    Box uv{{0, 0}, {1, 1}};
    /// Its natural size, in the units of whatever draws it.
    Vec2 size{1, 1};
    /// For nine-slice pictures: the margin on every side, in the same units, that is not stretched.
    float border = 0;
    /// For shapes: how many texels the field goes on around `uv`, where the edge fades out.
    float margin = 0;
    /// For shapes: the same at a lower resolution, for when it is drawn small.
    std::shared_ptr<const Picture> coarser;

    static Picture from_bitmap(Bitmap bitmap);
    /// A shape of that natural size, given by its signed distance (negative inside) from a point relative to its
    /// centre.
    static Picture from_distance(Vec2 size, const std::function<float(Vec2)>& distance);

    /// Puts a ready distance field into the atlas. Rows run from the top; 128 is the edge, higher is inside, and
    /// 0 and 255 lie `distance_range` texels away from it.
    static Picture from_distance_field(IVec2 texels, std::span<const std::uint8_t> values);
    static constexpr float distance_range = 6;
    /// Puts a small coloured image, such as an emoji, into an atlas of its kind.
    static Picture from_small_bitmap(const Bitmap& bitmap);
};

/// Common shapes. Each is made once and then shared.
namespace shapes {

Picture circle();
/// `thickness` is a share of the radius.
Picture ring(float thickness);
/// Nine-slice, with corners of that radius at any size.
Picture rounded_box(float radius);
Picture rounded_outline(float radius, float thickness);

} // namespace shapes

} // namespace zuv
