#pragma once

#include "engine/render/picture.h"
#include "engine/widgets/graphic.h"

#include <functional>

namespace zuv {

/// A tinted picture that fills its rectangle; without a picture, a solid box. It stops the pointer unless told not to.
class Image final : public Graphic, public Placeable<Image> {
public:
    explicit Image(Picture shown = {}, Colour tint = {});

    Picture picture;
    /// For shapes that the pointer should hit exactly: whether a point of the rectangle, in the node's space, counts.
    std::function<bool(Vec2)> outline;

    Image& coloured(Colour tint);
    /// Lets the pointer through.
    Image& decorative();

    void paint(Painter& painter, Colour tint) override;
    bool covers(Vec2 point) const override;
};

Image& add_image(Node& parent, Picture picture = {}, Colour colour = {});

} // namespace zuv
