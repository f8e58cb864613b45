/*
 * Colours whatever graphic, camera, sprite or mesh shares a node with one of these components. Two
 * of them read their colour once, in on_start, so a later change of theme or profile colour does
 * not reach a node that has already started. The third keeps changing its image by counting
 * frames.
 */
#include "effects/colours/colour_setters.h"

#include "core/disc/level_generator.h"
#include "core/status/screen_shape.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"

#include <array>

namespace zuv {
namespace {

Colour colour_of(Set_Object_Colour::Swatch swatch) {
    using namespace Colours;
    // The order must match Swatch, whose value is the index: my_level is 8 and picks
    // UI_my_level_colour. The array is built anew on each call, so it takes the colours as they
    // are now.
    const std::array<Colour, 13> these_colours = {Colour32{},
                                                  background,
                                                  background_light,
                                                  default_button,
                                                  plain_material(CELL_ID::NORMAL)->colour,
                                                  default_button_light,
                                                  UI_watch_ad,
                                                  coin_colour,
                                                  UI_my_level_colour,
                                                  white,
                                                  background_light_50,
                                                  menu_green,
                                                  background_dark};
    return these_colours[static_cast<std::size_t>(swatch)];
}

} // namespace

void Set_Object_Colour::on_start() {
    const Colour colour = colour_of(swatch_);
    if (auto* graphic = node().get<Graphic>()) {
        graphic->colour = colour;
    }
    // This branch sets the spacing alone; the colour is assigned only in the other three.
    if (auto* text = node().get<Text>()) {
        text->style.character_spacing = UI_layout::main_font_kerning;
    }
    if (auto* camera = node().get<Camera>()) {
        camera->background = colour;
    }
    if (auto* sprite = node().get<SpriteRenderer>()) {
        sprite->colour = colour;
    }
}

void background_colour_change_menu::on_frame() {
    constexpr int frames_per_colour = 80;
    constexpr std::array cycle = {CELL_ID::NONE,  CELL_ID::DEATH,    CELL_ID::JUMP,   CELL_ID::SPEED,
                                  CELL_ID::FLOAT, CELL_ID::TELEPORT, CELL_ID::STICKY, CELL_ID::FADE};
    if (++timer1 < frames_per_colour) {
        return;
    }
    timer1 = 0;
    // The index moves before it is used, so the 80th frame shows DEATH and the image keeps its own
    // colour until then. NONE first appears when the index wraps from 7 to 0, at frame 640.
    colour_index = (colour_index + 1) % static_cast<int>(cycle.size());
    if (auto* image = node().get<Graphic>()) {
        image->colour = Colours::get_dynamic_bg_colour(static_cast<int>(cycle[colour_index]));
    }
}

void set_celebration_circle_colour::on_start() {
    // CelebrationCircle adds its MeshRenderer before this component, on the same node. The back
    // colour must be set before this starts, as it is read only here.
    if (auto* circle = node().get<MeshRenderer>()) {
        circle->material = Colours::celebration_circle_material(LevelGenerator::back_colour);
    }
}

} // namespace zuv
