#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/status/layers.h"
#include "core/status/scene_names.h"
#include "effects/colours/colours.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "music/menu/menu_sounds.h"
#include "ui/background/ui_level_generation.h"

namespace zuv {
namespace {

/// Under every screen's canvas: the tint lies over the level and under the controls.
constexpr int background_sorting_order = -200;
constexpr float camera_distance = -60;
constexpr float camera_field_of_view = 40;
/// The dark layer of the offline mode.
constexpr Colour black_layer = Colour{0, 0, 0, 0.45F};

void build_ui_background(Node& scene) {
    scene.set_layer(layers::menu_background);

    Node& camera_node = scene.add_child("Background camera");
    auto& camera = camera_node.add<Camera>();
    camera.set_layers({layers::menu_background});
    camera.depth = camera_depths::menu_background;
    camera.field_of_view = camera_field_of_view;
    camera.near_plane = 2;
    camera.background = Colours::background;
    camera_node.set_position({0, 0, camera_distance});

    auto& disc = scene.add_child("Background disc").add<LevelSchematicManager>();
    auto& generator = scene.add_child("Background level").add<LevelGenerator>(disc);

    Node& canvas = scene.add_child("Background canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = background_sorting_order;
    Image& tint = add_image(canvas, {}, Colours::background).stretched().named("background tint");
    Image& dark = add_image(canvas, {}, black_layer).stretched().named("dark layer");
    canvas.add<UILevelGeneration>(UILevelGeneration::Parts{generator, tint, dark, camera},
                                  UILevelGeneration::Settings{});

    // The select screens' menu sounds live and go with their background, which a level in play unloads. Over the
    // wheel menu, its own go on alone.
    if (!AUDIO_UI_play_controller::find()) {
        add_menu_audio(scene);
    }
}

} // namespace

void define_ui_background_scene() {
    world().define_scene(scene_names::ui_background, build_ui_background);
}

} // namespace zuv
