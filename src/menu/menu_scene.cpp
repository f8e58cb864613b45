#include "menu/menu_scene.h"

#include "community/search/search_page.h"
#include "core/status/open_menu.h"
#include "core/status/screen_shape.h"
#include "editor/admin/admin_panel.h"
#include "editor/disc/editor_disc.h"
#include "editor/panels/editor_panels.h"
#include "editor/temp_save.h"
#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/scene/routine.h"
#include "engine/text/icons.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/level_start.h"
#include "menu/locked_worlds.h"
#include "menu/main_menu.h"
#include "menu/menu_camera.h"
#include "menu/menu_drag.h"
#include "menu/menu_pages.h"
#include "music/menu/menu_sounds.h"
#include "popups/title_card/level_title_card.h"
#include "state/levels/worlds.h"
#include "ui/layout/ui_layout.h"
#include "ui/screens/back_key.h"
#include "ui/screens/transitions.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/currency_badges.h"
#include "ui/widgets/unlock_celebration.h"

#include <utility>

namespace zuv {
namespace {

using Transitions = Transition_Manager;

Menu_camera* menu_camera() {
    auto* menu = Main_menu::find();
    return menu ? menu->node().get<Menu_camera>() : nullptr;
}

void fill_hands(Node& canvas) {
    Transitions::hands.setup_submenu = [] {
        if (auto* menu = Main_menu::find()) {
            menu->setup_submenu();
        }
    };
    Transitions::hands.show_level_name = POP_UP_generic::show_level_name;
    Transitions::hands.open_new_scene = level_start::open_level_scene;
    Transitions::hands.exit_to_menu = level_start::leave_level_for_menu;
    // A bought world's page is built again once its celebration ends, and the themed worlds may follow it. They are
    // checked first: building the pages beside it already finds the core worlds open.
    Congratulations::set_follow_up(Congratulations::Unlock::world, [](int /*index*/) {
        if (!Create_Main_Menu::core_play_worlds_open) {
            themed_world_unlock_process::themes_unlock_now_check();
        }
        if (auto* menu = Main_menu::find()) {
            menu->refresh_this_paddle(0, true);
        }
        POP_UP_generic::refresh_search_popup_if_open();
    });
    Congratulations::hands.canvas_unlock_world_parent = [&canvas] { return &canvas; };
    Congratulations::hands.set_can_swipe = [](bool can_swipe) { Menu_drag_to_rotate::can_swipe = can_swipe; };
    // The celebration leans the camera over the sub-menu in and lets it ease back.
    Congratulations::cam_z_target_sub_menu = Menu_camera::sub_menu_depth;
    Congratulations::hands.change_cam_z = [](float depth) {
        if (auto* camera = menu_camera()) {
            camera->change_cam_z(depth);
        }
    };
    Congratulations::hands.change_cam_z_target = [](float depth) {
        if (auto* camera = menu_camera()) {
            camera->change_cam_z_target(depth);
        }
    };
    // Until the pause screen takes the key over, Escape in a level leaves it for the menu.
    if (!android_back_button_controller::hands.pause_back_pressed) {
        android_back_button_controller::hands.pause_back_pressed = level_start::leave_level_for_menu;
    }
}

/// Stands the header on every wheel but the editor's, and fades it in and out with the bits counter opposite.
class header_switch final : public Component {
public:
    explicit header_switch(Node& header) : header_(&header) {}

    void on_frame() override {
        header_->set_active(Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::create);
        if (const auto* counter = CoinCollectedUI::find()) {
            if (const auto* fade = counter->node().get<Group>()) {
                header_->get_or_add<Group>().set_alpha(fade->alpha());
            }
        }
    }

private:
    Ref<Node> header_;
};

/// How far in from the side the balances and the header stand. A portrait screen's page titles reach nearly across,
/// and a balance of a few digits would run into them, so there they stand nearer the edges.
float corner_inset() {
    const IVec2 size = platform().screen_size();
    return size.x > size.y ? 150 : 110;
}

/// The menu's header, in the corner opposite the balances: the built-in levels completed, by a star.
void add_header(Node& canvas) {
    Node& header = add_rect(canvas, {200, 60}).anchored({0, 1}, {corner_inset() + 30, -60}).named("header").node();
    header.add<Group>().set_alpha(0);
    const TextStyle style{.size = static_cast<float>(UI_layout::coins_canvas_font_size),
                          .colour = Colours::white,
                          .weight = Weight::bold,
                          .align = Align::left,
                          .character_spacing = UI_layout::main_font_kerning,
                          .wrap = false};
    Text& stars = add_text(header, "", style).sized(160, 40).at(-40, 0);
    stars.rect().set_pivot({0, 0.5F});
    add_image(stars.node(), icon("star"), Colours::white).decorative().sized(26, 26).anchored({0, 0.5F}, {-21, 0});
    header.add<HeaderUI>(stars);
    canvas.add_child("Header switch").add<header_switch>(header);
}

/// The editor stands on the create wheel's page; the create tutorial's cards show over it, and the one the player
/// was reading in a test play follows them back.
void add_editor_parts(Node& scene, Node& canvas) {
    LevelEditorLevelGenerator::read_temp_save();
    build_editor_admin_panel(canvas);
    // The menus have no tap hint: a wait left running by the level is stopped.
    TUTORIALS::TUTORIAL_hide_tap_screen();
    scene.add_child("Tutorials").add<TUTORIALS::Tutorials_driver>();
    TUTORIALS::show_create_card_again();
}

} // namespace

void add_counters(Node& canvas) {
    const float inset = corner_inset();
    Node& bits = add_rect(canvas, {200, 60}).anchored({1, 1}, {-inset, -60}).named("bits counter").node();
    bits.add<CoinCollectedUI>(bits);
    Node& deltas = add_rect(canvas, {200, 60}).anchored({1, 1}, {-inset, -105}).named("deltas counter").node();
    deltas.add<ZUVS_UI>(deltas);
    Node& likes = add_rect(canvas, {200, 60}).anchored({1, 1}, {-inset, -105}).named("likes counter").node();
    likes.add<Likes_UI>(likes);
    canvas.add_child("Counters").add<currency_alpha>(bits, likes, deltas);
}

void build_main_menu(Node& scene) {
    const bool after_level = level_start::take_return_from_level();
    // The title's dots and the neighbouring pages go by the screen's shape.
    UI_layout::measure_screen(platform().screen_size());
    Node& canvas = scene.add_child("Menu canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
    Image& background = add_image(canvas, {}, Colours::background).decorative().stretched();
    scene.add_child("Transitions").add<Transitions>();
    if (!after_level) {
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        Create_Main_Menu::game_state = 1;
        Create_Main_Menu::current_menu_zoom_layer = -10;
        Create_Main_Menu::target_menu_zoom_layer = 0;
        Transitions::TRANSITIONING = true;
    }
    auto& menu = canvas.add<Main_menu>(canvas, after_level ? Main_menu::Start::after_level : Main_menu::Start::intro);
    canvas.add<Menu_camera>(menu);
    canvas.add<Menu_drag_to_rotate>();
    build_editor_disc(scene, background.node());
    add_counters(canvas);
    add_header(canvas);
    build_editor_panels(canvas);
    if (after_level) {
        // The camera is already over the menu that the level leads back to; it arrives there on its first frame,
        // as after a flight, and the balances come back.
        Transitions::TRANSITIONING = true;
        fade_in_bits_counter();
        after(canvas, next_frame, POP_UP_generic::reopen_search_after_level);
        if (auto step = level_start::take_step_on_menu()) {
            after(canvas, next_frame, std::move(step));
        }
    }
    // Purchases on the menus end in their celebration, over the wheel.
    canvas.add_child("Celebration").add<Congratulations>(canvas);
    fill_hands(canvas);
    add_editor_parts(scene, canvas);
}

void swing_to_title_wheel() {
    Create_Main_Menu::target_menu_zoom_layer = 1;
    Transitions::TRANSITIONING = true;
    if (auto* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_start_game_intro();
    }
    // The title opens on the play wedge, whatever was stepped to behind the intro.
    Create_Main_Menu::index_to_rotate_to = 0;
}

void fade_in_bits_counter() {
    if (auto* counters = currency_alpha::find()) {
        counters->show_currency_coins();
    }
}

void fade_out_bits_counter() {
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
    }
}

} // namespace zuv
