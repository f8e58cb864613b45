/*
 * Registers the game, menu and new-uploads scenes with the world, each as a function that fills an
 * empty scene node when the scene is loaded. The game scene is put together in order of need:
 * disc, player, figure and camera first, then the managers that take references to them, then
 * effects, music and overlays. The components belong to the nodes they are added to, and the
 * references passed between them hold because all of them hang in the same scene.
 */
#include "app/scenes/game_scene.h"

#include "app/scenes/start_up_intro.h"
#include "core/camera/camera_movements.h"
#include "core/camera/vignette.h"
#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "core/disc/start_marker.h"
#include "core/game/game_manager.h"
#include "core/game/pre_level_manager.h"
#include "core/level/global_settings.h"
#include "core/player/player_controller.h"
#include "core/player/player_figure.h"
#include "core/pool/object_pooler.h"
#include "core/status/layers.h"
#include "core/status/scene_names.h"
#include "core/status/screen_shape.h"
#include "editor/verification/difficulty_run.h"
#include "effects/celebration/celebration_circle.h"
#include "effects/celebration/celebration_manager.h"
#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "effects/particles/player_particles.h"
#include "effects/post_processing/post_processing.h"
#include "effects/rings/ripple_pools.h"
#include "effects/trails/trail_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "menu/menu_scene.h"
#include "music/level_music.h"
#include "music/menu/menu_sounds.h"
#include "online/files/new_uploads_scene.h"
#include "screens/debug/debug_overlay.h"
#include "screens/debug/marker_debug.h"
#include "ui/screens/game_mask.h"

namespace zuv {
namespace {

Camera_Movements_2& add_camera(Node& scene, const PlayerController& player) {
    Node& node = scene.add_child("Game camera");
    Camera& camera = node.add<Camera>();
    camera.set_layers({layers::game});
    camera.depth = camera_depths::game;
    // The camera keeps its distance, and the figure lies only a hair in front of the wedges.
    camera.near_plane = 2;
    auto& movements = node.add<Camera_Movements_2>(camera, player);
    movements.cam_overlay = node.add<CameraOverlay>(vignette());
    node.add<camera_post_processing_controller>();
    // Added switched off, so a level opens with a clear picture; the camera movements get hold of
    // the effect through their own member.
    auto& pixelation = node.add<PixelateImageEffect>();
    pixelation.set_enabled(false);
    movements.pixelation = pixelation;
    return movements;
}

/// The whole screen, unseen and below every other control.
Button& add_start_button(Node& scene) {
    Node& canvas = scene.add_child("Start canvas");
    // Order -100 puts the button under the end button at 10 and the mask at 300, so a press that
    // is meant for one of the controls above does not start the level.
    canvas.add<OverlayCanvas>(Vec2(1), 0.0F).sorting_order = -100;
    return make_button(add_image(canvas, {}, Colour32{}).stretched(), "start").plain();
}

/// Ends the celebration early. The celebration shows it while it runs.
/// Over the game and its own buttons, under the pop-ups: the level opens from behind it, and the ways out of the level
/// fade the view into it.
void add_game_mask(Node& scene) {
    Node& canvas = scene.add_child("Mask canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 300;
    canvas.add<game_mask_fadeout>(canvas);
}

// Returns the canvas and not the button, so that whoever shows or hides it takes the round face
// and its icon together.
Node& add_end_button(Node& scene) {
    Node& canvas = scene.add_child("End canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 10;
    Image& face =
        add_image(canvas, shapes::circle(), Colours::pure_white.with_alpha(0.92F)).sized(112, 112).at(0, -440);
    add_image(face.node(), icon("skip_next"), Colours::background).sized(68, 68);
    make_button(face, "continue").does([] {
        // Looked up at the press, because this button is made before the celebration manager: its
        // canvas is an argument of the manager's constructor.
        if (auto* celebration = CelebrationManager::find()) {
            celebration->EndCelebration();
        }
    });
    return canvas;
}

/// The menus' balances, hidden until what is bought in a level brings the bits in: over its offer, undimmed, so
/// that a price above them is plain to see.
void add_balances(Node& scene) {
    Node& canvas = scene.add_child("Counters canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 510;
    add_counters(canvas);
}

void build_game_scene(Node& scene) {
    scene.set_layer(layers::game);
    // Measured before anything is added, so that the parts built below can rely on the current
    // screen size; the colours likewise go back to their defaults first, which drops what an
    // earlier level had set.
    UI_layout::measure_screen(platform().screen_size());
    Colours::restore_default_colours();

    auto& disc = scene.add_child("Disc").add<LevelSchematicManager>();
    disc.node().add_child("Start marker").add<StartMarker>();
    auto& player = scene.add_child("Player").add<PlayerController>(disc);
    auto& figure = player.node().add<PlayerFigure>(player);
    Camera_Movements_2& camera = add_camera(scene, player);

    Node& managers = scene.add_child("Managers");
    auto& generator = managers.add<LevelGenerator>(disc);
    // The end button's canvas is built first, as an argument, and handed over to the manager.
    managers.add<CelebrationManager>(disc, add_end_button(scene));
    scene.add_child("Celebration circle").add<CelebrationCircle>();
    Button& start_button = add_start_button(scene);
    // Button and sequence need each other: the sequence takes the button's node when it is made,
    // so the press can be bound only on the next line. The captured reference is to the component
    // in the managers' node, not to a local object, so it still holds after this function returns.
    auto& start_sequence = managers.add<PreLevelManager>(disc, player, start_button.node());
    start_button.does([&start_sequence] { start_sequence.OnStartPressed(); });
    // Comes after the generator, player, figure, start sequence and camera, since the crew is made
    // of references to all five.
    managers.add<GameManager>(GameManager::Crew{generator, player, figure, start_sequence, camera});

    // The pool comes before the particles and trails, which are handed a reference to it.
    auto& pool = scene.add_child("Pool").add<OBJECT_POOLER>();
    add_particles(scene, pool);
    add_trails(scene, pool);
    add_ring_pools(scene);
    add_level_music(scene);
    add_balances(scene);
    add_game_mask(scene);
    add_debug_overlay(scene, DebugOverlayPlace::level);
    add_tap_markers(scene, disc, player);
    // Tested while the scene is built, so a change of the setting shows only when the scene is
    // next loaded.
    if (GlobalSettings::IS_ADMIN) {
        ultimate_verification::add_difficulty_run(scene);
    }
}

} // namespace

void define_game_scene() {
    world().define_scene(scene_names::game, build_game_scene);
}

void define_menu_scene() {
    // The intro comes after the menu because its callbacks act on what the menu has built, such as
    // the title wheel and the bits counter. The request is used up here, so coming back to the
    // menu plays no second intro.
    world().define_scene(scene_names::menu, [](Node& scene) {
        add_menu_audio(scene);
        build_main_menu(scene);
        start_requested_intro(scene);
        add_debug_overlay(scene, DebugOverlayPlace::menu);
    });
}

void define_new_uploads_scene() {
    world().define_scene(scene_names::new_uploads, build_new_uploads_screen);
}

} // namespace zuv
