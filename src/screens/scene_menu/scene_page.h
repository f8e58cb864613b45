#pragma once

#include "effects/colours/colours.h"
#include "engine/math/vectors.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"

#include <string>

/// What the three scene-built menu screens share: their canvas, their heading and their ways to press.
namespace zuv::scene_page {

/// The page of a screen in its scene, the whole canvas, with its title and its back control at the top.
Rect& add_page(Node& scene, const std::string& title);

/// A rounded control, for its owner to fill.
Button& add_face_button(Node& parent, std::string name, Vec2 size, Vec2 at, Colour face = Colours::default_button);
/// A rounded control with a caption.
Button& add_captioned_button(Node& parent, std::string name, const std::string& caption, Vec2 size, Vec2 at,
                             Colour face = Colours::default_button);
/// A round control with an icon.
Button& add_icon_button(Node& parent, std::string name, std::string_view icon_name, Vec2 at,
                        Colour face = Colours::default_button);
/// A caption at the left of a row.
void add_row_caption(Node& parent, const std::string& caption, float y);

/// A disc with an icon at the upper middle of a page, and dots turning slowly about it.
void add_emblem(Node& page, std::string_view icon_name, Colour colour);

/// Small dots on a circle about the centre of `parent`, on a node of their own that callers may turn.
Node& add_orbit(Node& parent, float radius, Colour colour);

} // namespace zuv::scene_page
