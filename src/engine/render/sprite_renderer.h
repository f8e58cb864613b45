#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace zuv {

/// Shows a picture in its node's plane, centred on the node and seen from both sides.
class SpriteRenderer final : public Drawable {
public:
    /// `node.add<SpriteRenderer>(shapes::circle(), Vec2(0.5F), colour)`. The empty picture makes a solid box.
    explicit SpriteRenderer(Picture shown = {}, Vec2 extent = Vec2(1), Colour tint = {})
        : picture(std::move(shown)), size(extent), colour(tint) {}

    void draw(Painter& painter) override;

    Picture picture;
    /// In the node's units.
    Vec2 size;
    Colour colour;
    Blend blend = Blend::alpha;
};

} // namespace zuv
