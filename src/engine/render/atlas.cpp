/*
 * Places images in cells on rows of the newest page and gives back a picture with that page and
 * its texture coordinates. When a cell finds no room a new page takes over; older pages live on
 * through the pictures that share them, but get no more images. Every page begins with a small
 * reserved cell at its corner, which must be taken before anything else so that solid_uv stays
 * free of images.
 */
#include "engine/render/atlas.h"

#include <array>

namespace zuv {

Atlas::Atlas(Texture::Format format, int page_side, int reductions)
    : format_(format), page_side_(page_side), reductions_(reductions), gutter_(1 << reductions) {
    add_page(IVec2(page_side_));
}

Atlas& Atlas::of_distances() {
    static Atlas atlas(Texture::Format::distance, 2048, 0);
    return atlas;
}

Picture Atlas::add(IVec2 size, std::span<const std::uint8_t> bytes) {
    const IVec2 cell = cell_for(size);
    std::optional<IVec2> corner = reserve(cell);
    // The new page has room for the cell beside and below its reserved corner, so the second
    // reserve succeeds even for an image larger than the usual page.
    if (!corner) {
        // A page costs its whole size twice over, here and in the driver, however little of it is used: the later
        // pages, which seldom fill, are a quarter of the first.
        add_page(glm::max(IVec2(page_side_ / 2), cell + cell_for({1, 1})));
        corner = reserve(cell);
    }
    const IVec2 first = *corner + gutter_;
    page_->write(first, size, bytes);
    const Vec2 page_size = page_->size();
    return {.texture = page_, .uv = {Vec2(first) / page_size, Vec2(first + size) / page_size}, .size = size};
}

void Atlas::add_page(IVec2 size) {
    page_ = std::make_shared<Texture>(format_, size, reductions_);
    shelves_.clear();
    reserve(cell_for({1, 1}));
    if (format_ == Texture::Format::distance) {
        page_->write({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{255});
    }
}

IVec2 Atlas::cell_for(IVec2 size) const {
    // Rounds up to whole gutters and adds one on each side. With a gutter of 4, a width of 10
    // becomes 12, then 20; the image starts at 4 and leaves 6 texels after it.
    return ((size + gutter_ - 1) / gutter_ + 2) * gutter_;
}

std::optional<IVec2> Atlas::reserve(IVec2 cell) {
    const IVec2 room = page_->size();
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // A row twice as high as the cell or more would waste at least half its height: a cell 20
        // high takes rows of 20 to 39, the lowest first.
        const bool suits = shelf.height >= cell.y && shelf.height < 2 * cell.y && shelf.next.x + cell.x <= room.x;
        if (suits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (!best) {
        const int bottom = shelves_.empty() ? 0 : shelves_.back().next.y + shelves_.back().height;
        if (cell.x > room.x || bottom + cell.y > room.y) {
            return std::nullopt;
        }
        best = &shelves_.emplace_back(Shelf{{0, bottom}, cell.y});
    }
    const IVec2 corner = best->next;
    best->next.x += cell.x;
    return corner;
}

} // namespace zuv
