#pragma once

#include "engine/math/colour.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <memory>

namespace zuv {

/// How a colour meets what lies behind it.
enum class Blend : std::uint8_t {
    /// Hides it, by depth. With an alpha below 1, and on anything but a mesh, it acts as `alpha`.
    opaque,
    alpha,
    /// Brightens it.
    add,
    /// Darkens it.
    multiply,
};

/// The look of a surface. Renderers share it, so one change recolours them all; a copy is a private material.
/// Materials that differ only in colour are drawn in one batch.
struct Material {
    Colour colour;
    Blend blend = Blend::opaque;
    /// Spread over the mesh's texture coordinates, or along a line, and tinted by the colour.
    Picture picture;

    bool hides() const { return blend == Blend::opaque && colour.a >= 1; }
};

inline std::shared_ptr<Material> make_material(Colour colour = {}, Blend blend = Blend::opaque, Picture picture = {}) {
    return std::make_shared<Material>(Material{colour, blend, std::move(picture)});
}

} // namespace zuv
