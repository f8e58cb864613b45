#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// Pixels in memory, row by row from the top.
struct Bitmap {
    IVec2 size{0};
    std::vector<Colour32> pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 dimensions, Colour32 fill = {})
        : size(dimensions), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Colour32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Colour32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// The bytes of an image file.
std::string encode_png(const Bitmap& bitmap);
std::string encode_jpg(const Bitmap& bitmap, int quality = 100);
/// Reads a PNG or a JPG; nothing if the bytes are neither.
std::optional<Bitmap> decode_image(std::string_view bytes);

} // namespace zuv
