#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/buttons/button_codes.h"

#include <optional>
#include <string_view>

/// The button factory: every standard button is made from its five codes, and the caller attaches the action.
///
///     make_dynamic_button(panel, Width::wide, Content::ok, Paint::watch_ad, Across::centre, Height::pause_footer)
///         .does(accept);
///
/// The button is named for what it shows ("close", "retry", "yes"), and callers may rename it. What the content
/// adds are the button's children, in a fixed order, so callers find them by position.
namespace zuv::BUTTONS {

Button& make_dynamic_button(Node& parent, Width width, Content content, Paint paint, Across across, Height height,
                            Face face = Face::filled);

/// The plain round button, at (`x_pos`, `y_pos`) on `parent` and without an action: callers size it, give it its
/// picture and what it does.
Button& generic_button(int x_pos, int y_pos, Node& parent);

/// The height of a button's centre on its parent; 0 for a height that is not a code.
float centre_height(Height height);

/// The face colour and the accent of a colour code, or none for a code that leaves the template's face.
struct Colouring {
    std::optional<zuv::Colour> face;
    zuv::Colour accent;
};
Colouring colouring(Paint paint);

/// The name that a button of this content is given, which is also how a player's tools find it.
std::string_view content_name(Content content);

/// The icon, and the label of the solution buttons, made most recently by the codes that keep them.
inline Ref<Image> butt_image;
inline Ref<Text> solution;

} // namespace zuv::BUTTONS
