/*
 * Builds the round face, places it in the top left corner, lays the chevron on it and turns the
 * face into a button named "back", still without an action.
 */
#include "ui/buttons/back_control.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"

namespace zuv {

Button& add_back_control(Node& page) {
    Image& face = add_image(page, shapes::circle(), Colours::default_button).sized(96, 96);
    face.anchored({0, 1}, {80, -80});
    add_image(face.node(), icon("chevron_left"), Colours::white).decorative().sized(64, 64);
    return make_button(face, "back");
}

} // namespace zuv
