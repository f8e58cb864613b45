/*
 * Stores texels from the bottom row up and logs the rows of each write.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cassert>

namespace zuv {

Texture::Texture(Format format, IVec2 size, int reductions)
    : format_(format), size_(size), reductions_(reductions), bytes_(offset({0, size.y})) {}

void Texture::write(IVec2 corner, IVec2 block_size, std::span<const std::uint8_t> bytes) {
    const std::size_t row_bytes = block_size.x * texel_bytes();
    assert(bytes.size() == row_bytes * block_size.y);
    const int end = corner.y + block_size.y;
    for (int y = 0; y < block_size.y; ++y) {
        // The block is turned over: with 3 rows at y = 4, `end` is 7, so its first row lands in
        // row 6.
        std::ranges::copy(bytes.subspan(y * row_bytes, row_bytes), bytes_.data() + offset({corner.x, end - 1 - y}));
    }
    writes_.push_back({corner.y, end});
}

} // namespace zuv
