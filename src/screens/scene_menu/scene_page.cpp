/*
 * Builds the common pieces of the scene-built menu pages: the canvas with its title and back
 * control, buttons, row captions and the turning emblem. A screen calls add_page first and hangs
 * the other pieces on the node of the Rect it returns. Each helper adds its nodes to the parent it
 * is given, and the buttons come back without an action, which the caller adds.
 */
#include "screens/scene_menu/scene_page.h"

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/scene_menu/control_turns.h"
#include "ui/buttons/back_control.h"
#include "ui/layout/styles.h"
#include "ui/screens/screen_zoom.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace zuv::scene_page {
namespace {

constexpr float top_y = 470;
constexpr float caption_x = -270;
constexpr int orbit_dots = 12;
constexpr float emblem_y = 160;
constexpr float icon_button_size = 76;

} // namespace

Rect& add_page(Node& scene, const std::string& title) {
    Node& canvas = scene.add_child(scene.name() + " canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    Rect& page = add_rect(canvas).stretched().named("page");
    add_text(page.node(), title, styles::large_title).sized(360, 90).at(0, top_y).named("title");
    add_back_control(page.node()).does([] {
        back_button_pressed(false);
        ScreenStackManager::OnBackButtonPressed();
    });
    return page;
}

// A corner radius of half the height makes the ends full half circles: a face 80 high gets a
// radius of 40.
Button& add_face_button(Node& parent, std::string name, Vec2 size, Vec2 at, Colour face) {
    Image& image = add_image(parent, shapes::rounded_box(size.y / 2), face).sized(size.x, size.y).at(at.x, at.y);
    return make_button(image, std::move(name));
}

Button& add_captioned_button(Node& parent, std::string name, const std::string& caption, Vec2 size, Vec2 at,
                             Colour face) {
    Button& button = add_face_button(parent, std::move(name), size, at, face);
    add_text(button.node(), caption, styles::details).stretched({16, 0}).named("caption");
    return button;
}

Button& add_icon_button(Node& parent, std::string name, std::string_view icon_name, Vec2 at, Colour face) {
    // The disc is 76 wide and the icon 44, which leaves a rim of 16 on each side.
    Image& image = add_image(parent, shapes::circle(), face).sized(icon_button_size, icon_button_size).at(at.x, at.y);
    add_image(image.node(), icon(icon_name), Colours::white).decorative().sized(44, 44);
    return make_button(image, std::move(name));
}

void add_row_caption(Node& parent, const std::string& caption, float y) {
    // The offset is half the width of 300, so a caption centred at -120 starts at caption_x, -270.
    add_text(parent, caption, styles::details_left).sized(300, 60).at(caption_x + 150, y);
}

Node& add_orbit(Node& parent, float radius, Colour colour) {
    Rect& orbit = add_rect(parent, {0, 0}).named("orbit");
    for (int i = 0; i < orbit_dots; ++i) {
        // Twelve dots lie 30 degrees apart. Every third is larger, which puts the large ones at 0,
        // 90, 180 and 270 degrees; dot 3 sits at (0, radius).
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / orbit_dots;
        const float size = i % 3 == 0 ? 18.0F : 10.0F;
        add_image(orbit.node(), shapes::circle(), colour)
            .decorative()
            .sized(size, size)
            .at(radius * std::cos(angle), radius * std::sin(angle));
    }
    return orbit.node();
}

void add_emblem(Node& page, std::string_view icon_name, Colour colour) {
    Rect& emblem = add_rect(page, {0, 0}).at(0, emblem_y).named("emblem");
    // Only the orbit gets the RotateObject, so the disc and icon beside it stay upright. At its
    // default rate of 30 degrees a second, a full turn takes 12 seconds.
    add_orbit(emblem.node(), 170, colour).add<RotateObject>();
    // The disc's radius of 120 stays well inside the orbit's 170, so the dots pass clear of it.
    add_image(emblem.node(), shapes::circle(), Colours::background_light_50).decorative().sized(240, 240);
    add_image(emblem.node(), icon(icon_name), colour).decorative().sized(140, 140);
}

} // namespace zuv::scene_page
