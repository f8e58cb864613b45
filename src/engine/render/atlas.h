#pragma once

#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace zuv {

/// Packs small images onto shared textures, so that they can be drawn together. It adds pages as it needs them.
class Atlas {
public:
    /// A place on every page that reads as deep inside a shape, so that plain boxes can join any page's batch.
    static constexpr Vec2 solid_uv{0, 0};

    Atlas(Texture::Format format, int page_side, int reductions);

    /// The atlas of all distance fields.
    static Atlas& of_distances();

    /// Rows run from the top. The picture's natural size is its size in texels.
    Picture add(IVec2 size, std::span<const std::uint8_t> bytes);
    const std::shared_ptr<Texture>& newest_page() const { return page_; }

private:
    /// A row of the page that is filled from the left.
    struct Shelf {
        IVec2 next;
        int height;
    };

    void add_page(IVec2 size);
    std::optional<IVec2> reserve(IVec2 cell);
    IVec2 cell_for(IVec2 size) const;

    Texture::Format format_;
    int page_side_;
    int reductions_;
    /// Cells lie on a grid of this step and keep this much empty space, so that no reduction mixes two of them.
    int gutter_;
    std::shared_ptr<Texture> page_;
    std::vector<Shelf> shelves_;
};

} // namespace zuv
