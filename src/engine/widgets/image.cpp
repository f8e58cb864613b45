/*
 * Draws a picture over its node's whole rectangle and decides which points of it the pointer hits.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"

namespace zuv {
namespace {

constexpr Vec2 default_size{200, 200};

} // namespace

Image::Image(Picture shown, Colour tint) : picture(std::move(shown)) {
    colour = tint;
    takes_pointer = true;
}

Image& Image::coloured(Colour tint) {
    colour = tint;
    return *this;
}

Image& Image::decorative() {
    takes_pointer = false;
    return *this;
}

void Image::paint(Painter& painter, Colour tint) {
    painter.draw(picture, rect().box(), tint);
}

bool Image::covers(Vec2 point) const {
    // The box is tested first, so the outline is asked only about points within the rectangle.
    // Without an outline the whole rectangle counts.
    return Graphic::covers(point) && (!outline || outline(point));
}

// Makes a child node for the image, 200 by 200 units until the caller sizes it.
Image& add_image(Node& parent, Picture picture, Colour colour) {
    return add_rect(parent, default_size).node().add<Image>(std::move(picture), colour);
}

} // namespace zuv
