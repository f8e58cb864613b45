#pragma once

#include "engine/math/colour.h"
#include "engine/math/vectors.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <span>

namespace zuv {

/// An upright rectangle of a texture in the plane z = 0, such as a glyph.
struct Quad {
    Box box;
    Box uv;
};

/// Collects what one camera sees into as few draw calls as it can, in the order given. It touches no driver.
class Painter {
public:
    /// From the space of what follows to the world.
    void set_transform(const Mat4& local_to_world);

    /// Fills the box, stretching a nine-slice picture only between its borders.
    void draw(const Picture& picture, const Box& box, Colour tint);
    void draw(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads, Colour tint);

    /// Until the matching `pop_clip`, pictures and quads are cut to this box of the present transform. Clips nest.
    void push_clip(const Box& box);
    void pop_clip();
};

} // namespace zuv
