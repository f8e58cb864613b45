#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

#include <utility>

namespace zuv {

/// A shape with a thin dark rim, so that it shows against any theme's background and platforms.
class RimmedSprite final : public Drawable {
public:
    RimmedSprite(Picture shape, Vec2 extent, Colour fill) : picture(std::move(shape)), size(extent), colour(fill) {}

    void draw(Painter& painter) override;

    Picture picture;
    /// Without the rim.
    Vec2 size;
    Colour colour;
};

} // namespace zuv
