/*
 * Builds pictures from bitmaps, distance functions and ready distance fields. An ordinary bitmap
 * gets a texture of its own, while small bitmaps and distance fields go into shared atlases.
 * Colours are multiplied by their alpha before they are stored. A distance function is sampled at
 * several resolutions, and each result links to the coarser one so that the painter can choose.
 */
#include "engine/render/picture.h"

#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zuv {
namespace {

/// The texels along a shape's longer side at each of its resolutions, from coarse to fine.
constexpr float shape_resolutions[] = {16, 64, 256};
// As wide as the field's range, so that the values can fall to 0 before the sampled area ends.
constexpr int shape_margin = static_cast<int>(Picture::distance_range);
/// Smaller bitmaps, such as gradients, are meant to be stretched, and are quicker to draw without reductions.
constexpr int largest_unreduced_side = 256;

std::vector<std::uint8_t> multiply_alpha(const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes(bitmap.pixels.size() * sizeof(Colour32));
    auto next = bytes.begin();
    for (const Colour32 pixel : bitmap.pixels) {
        // Most pixels of a picture are opaque or clear, and need no arithmetic.
        if (pixel.a == 255) {
            next = std::ranges::copy(std::initializer_list<std::uint8_t>{pixel.r, pixel.g, pixel.b, 255}, next).out;
        } else if (pixel.a == 0) {
            next = std::ranges::fill_n(next, 4, std::uint8_t{0});
        } else {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, stored
            // as 100.
            for (const int channel : {pixel.r, pixel.g, pixel.b}) {
                *next++ = static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
            }
            *next++ = pixel.a;
        }
    }
    return bytes;
}

Picture sample_shape(Vec2 size, const std::function<float(Vec2)>& distance, float resolution) {
    const float texel = std::max(size.x, size.y) / resolution;
    // A shape of 2 by 1 at resolution 16 has texels of 0.125, so 16 by 8 of them, and 28 by 20
    // with the margins.
    const IVec2 texels = IVec2(glm::ceil(size / texel)) + 2 * shape_margin;
    std::vector<std::uint8_t> values;
    values.reserve(static_cast<std::size_t>(texels.x) * texels.y);
    // Counts down because rows are stored from the top while y points up.
    for (int y = texels.y - 1; y >= 0; --y) {
        for (int x = 0; x < texels.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5F - Vec2(texels) / 2.0F) * texel;
            // On the edge this is 128, and one texel inside it is about 149. Past six texels it
            // leaves the range of a byte, so it is clamped before the cast.
            const float value = 128 - 128 * distance(point) / (texel * Picture::distance_range);
            values.push_back(static_cast<std::uint8_t>(std::min(255.0F, std::max(0.0F, value + 0.5F))));
        }
    }
    Picture picture = Picture::from_distance_field(texels, values);
    // Narrows the region to the shape itself, without the margin or the part of a texel added by
    // rounding up.
    picture.uv = Box::around(picture.uv.centre(), size / texel / Vec2(picture.texture->size()));
    picture.size = size;
    picture.margin = shape_margin;
    return picture;
}

} // namespace

Picture Picture::from_bitmap(Bitmap bitmap) {
    // An empty bitmap becomes a single pixel, so the texture always has a size.
    if (bitmap.pixels.empty()) {
        bitmap = Bitmap({1, 1});
    }
    const unsigned side = std::max(bitmap.size.x, bitmap.size.y);
    // A side of 1024 gets 10 reductions, enough to halve it down to 1; a side of 256 gets none.
    const int reductions = side > largest_unreduced_side ? static_cast<int>(std::bit_width(side)) - 1 : 0;
    const auto texture = std::make_shared<Texture>(Texture::Format::colour, bitmap.size, reductions);
    texture->write({0, 0}, bitmap.size, multiply_alpha(bitmap));
    return {.texture = texture, .size = bitmap.size};
}

Picture Picture::from_distance(Vec2 size, const std::function<float(Vec2)>& distance) {
    std::shared_ptr<Picture> finest;
    for (const float resolution : shape_resolutions) {
        Picture picture = sample_shape(size, distance, resolution);
        // Null on the first and coarsest round, which ends the chain.
        picture.coarser = finest;
        finest = std::make_shared<Picture>(std::move(picture));
    }
    return *finest;
}

Picture Picture::from_distance_field(IVec2 texels, std::span<const std::uint8_t> values) {
    return Atlas::of_distances().add(texels, values);
}

Picture Picture::from_small_bitmap(const Bitmap& bitmap) {
    // Made on the first call and shared by the later ones.
    static Atlas atlas(Texture::Format::colour, 1024, 3);
    return atlas.add(bitmap.size, multiply_alpha(bitmap));
}

} // namespace zuv
