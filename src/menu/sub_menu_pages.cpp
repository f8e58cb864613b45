#include "community/lists/pending_like.h"
#include "community/lists/search_settings.h"
#include "competitions/state/practice_counters.h"
#include "core/status/open_menu.h"
#include "core/status/screen_shape.h"
#include "effects/colours/colours.h"
#include "engine/input/input.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menu/main_menu.h"
#include "menu/main_menu_steps.h"
#include "menu/menu_drag.h"
#include "menu/menu_pages.h"
#include "menu/menu_steps.h"
#include "menu/paddle_texts.h"
#include "menu/page_maps.h"
#include "menu/wheel_turn.h"
#include "music/menu/menu_sounds.h"
#include "music/menu/volume_controller.h"
#include "state/store/prompts.h"
#include "ui/layout/styles.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/amounts.h"

#include <utility>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using main_menu_steps::bottom_anchor;
using main_menu_steps::set_background_drone_volume;

constexpr float back_plate_diameter = 240;
/// Where the neighbouring pages stand in landscape, and how they are shown.
constexpr float neighbour_distance = 640;
constexpr float neighbour_scale = 0.78F;
constexpr float neighbour_alpha = 0.3F;
/// The part of a neighbouring page that a press turns the wheel to: its contents, clear of the selected page and of
/// the arrows at the screen's edges.
constexpr Vec2 neighbour_reach{560, 800};

/// The creators' list and the explore pages without a list of levels start the creators' list at its top when they
/// are built afresh, rather than built again.
bool starts_creators_list_at_top(MENUS::CURRENT_SUB page) {
    using enum MENUS::CURRENT_SUB;
    return page == EXPLORE_TOP_CREATORS || page == EXPLORE_SEARCH || page == EXPLORE_MY_LEVELS ||
           page == EXPLORE_FOLLOW || page == EXPLORE_TOP_PLAYERS;
}

} // namespace

void Main_menu::build_sub_menu_frame() {
    Node& layer = add_rect(*canvas_).stretched().named("Sub-menu").node();
    sub_menu_layer_ = &layer.add<Group>();
    sub_menu_layer_->set_alpha(0);
    // The pages slide together under the finger; the back plate, the dots and the page's name stay.
    slide_ = &add_rect(layer).stretched().named("pages").rect();
    page_ = &add_rect(slide_->node()).stretched().named("page").node();
    chrome_ = &add_rect(layer).stretched().named("page frame").node();
}

void Main_menu::setup_submenu() {
    Create_Main_Menu::number_of_menus = menu_pages::page_count(Create_Main_Menu::menu_type);
    shown_page_ = -1;
    refresh_page();
}

void Main_menu::refresh_page(bool refreshing) {
    const MenuType type = Create_Main_Menu::menu_type;
    if (type == MenuType::title || !page_) {
        return;
    }
    auto& selected = Rotate_main_menus::sub_menu_index.at(static_cast<std::size_t>(type));
    selected = std::clamp(selected, 0, std::max(Create_Main_Menu::number_of_menus - 1, 0));
    if (!refreshing && type == MenuType::explore &&
        starts_creators_list_at_top(MENUS::get_sub_menu_explore(selected))) {
        Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = 0;
    }
    shown_page_ = selected;
    Rotate_main_menus::current_sub_menu_index = selected;
    wedge_buttons_controller::set_menu_index(Rotate_main_menus::current_main_menu_index);
    page_->destroy_children();
    chrome_->destroy_children();
    build_neighbours(type, selected);
    menu_pages::build_page(*page_, type, selected);

    // The cap of the wedge's plate stays at the bottom, and leads back to the title wheel.
    const Colour colour = menu_pages::menu_colour(type);
    Image& back = add_image(bottom_anchor(*chrome_, -back_plate_diameter / 2 + 70).node(), shapes::circle(), colour)
                      .sized(back_plate_diameter, back_plate_diameter);
    add_image(back.node(), icon("expand_more"), Colours::background).decorative().sized(64, 64).at(0, 78);
    make_button(back, "back").does([] {
        if (Create_Main_Menu::back_press()) {
            Transition_Manager::Instance()->transition_started(Transition_Manager::to_title);
        }
    });
    Node& dots = bottom_anchor(*chrome_, 118).node();
    // The create wheel's single page has no dots.
    const int count = type == MenuType::create ? 0 : Create_Main_Menu::number_of_menus;
    for (int i = 0; i < count; ++i) {
        const bool on = i == selected;
        add_image(dots, shapes::circle(), on ? Colours::white : Colours::default_button)
            .decorative()
            .sized(on ? 16 : 12, on ? 16 : 12)
            .at((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 28, 0);
    }
    add_page_names(*chrome_, type, selected);
}

void Main_menu::build_neighbours(MenuType type, int selected) {
    // A landscape screen has room for the pages on either side of the selected one, faded and out of reach.
    const int count = Create_Main_Menu::number_of_menus;
    if (!UI_layout::ASPECT_RATIO_LANDSCAPE || count < 2) {
        return;
    }
    const int on_left = wheel_turn::stepped(selected, -1, count);
    const int on_right = wheel_turn::stepped(selected, 1, count);
    for (const auto& [index, side] : {std::pair{on_left, -1.0F}, std::pair{on_right, 1.0F}}) {
        if (index == selected || (side > 0 && index == on_left)) {
            continue;
        }
        Rect& neighbour = add_rect(*page_).stretched().named("neighbouring page");
        neighbour.node().set_scale(neighbour_scale);
        neighbour.set_anchored_position({side * neighbour_distance, 0});
        Group& faded = neighbour.node().add<Group>();
        faded.set_alpha(neighbour_alpha);
        faded.takes_pointer = false;
        menu_pages::build_page(neighbour.node(), type, index, true);
        // Its own buttons are out of reach; a press on it turns the wheel to it, as a press on a title wedge does.
        Image& reach =
            add_image(*page_, {}, Colours::background.with_alpha(0)).sized(neighbour_reach.x, neighbour_reach.y);
        reach.rect().set_anchored_position({side * neighbour_distance, 0});
        make_button(reach, side < 0 ? "previous page" : "next page").plain().does([on_left = side < 0] {
            // The back plate's condition: the camera at rest over the sub-menu and nothing holding the menu.
            if (!Create_Main_Menu::back_press()) {
                return;
            }
            if (on_left) {
                Create_Main_Menu::rotate_menu_left();
            } else {
                Create_Main_Menu::rotate_menu_right();
            }
        });
    }
}

void Main_menu::add_page_names(Node& page, MenuType type, int paddle) {
    // The page's name in white; the line under it is in the colour of the wedge that was entered. A play page's
    // second line, its world's number, stands in the world's colour over the page.
    const paddle_texts::Texts texts = paddle_texts::texts_of(type, paddle);
    const bool play = type == MenuType::play;
    const float lines = play ? 0.0F : (texts.subtitle.empty() ? 0.0F : 1.0F) + (texts.badge ? 1.0F : 0.0F);
    Node& names = bottom_anchor(page, 160 + 26 * lines).node();
    add_text(names, menu_pages::page_title(type, paddle), styles::hint).coloured(Colours::white).sized(560, 50);
    float below = -28;
    if (!play && !texts.subtitle.empty()) {
        add_text(names, texts.subtitle, styles::hint).coloured(texts.subtitle_colour).sized(560, 40).at(0, below);
        below -= 26;
    }
    if (texts.badge) {
        add_text(names, texts.badge->text, styles::hint).coloured(texts.badge->colour).sized(560, 40).at(0, below);
    }
}

void Main_menu::refresh_this_paddle(int index_to_refresh, bool /*unlocking*/) {
    const MenuType type = Create_Main_Menu::menu_type;
    if (type == MenuType::title || !page_) {
        return;
    }
    const int shown = Rotate_main_menus::sub_menu_index.at(static_cast<std::size_t>(type));
    if (type == MenuType::explore) {
        // The page fills at once from the lists already downloaded rather than waiting for the next load.
        Explore_Manager::load_explore_buttons = 1;
    }
    // The counts start again before the build that makes them, so that a rebuilt page does not count twice.
    if (type == MenuType::competitions) {
        practice_rewards::reset_counts();
    }
    if (index_to_refresh == 0 || index_to_refresh == shown) {
        // The community and competition pages are built again with what is known, where their lists stood.
        refresh_page(type == MenuType::explore || type == MenuType::competitions);
    }
}

void Main_menu::destroy_theme_worlds() {
    constexpr int first_themed_page = 7;
    if (Create_Main_Menu::menu_type == MenuType::play && shown_page_ >= first_themed_page) {
        refresh_page();
    }
}

void Main_menu::leave_sub_menu(MenuType left) {
    // However a wheel is left, by its plate, the back key or a navigation, it is put away alike: its page goes with
    // all that runs on it, the explore and competition pages forget the likes given on them, and the create wheel
    // puts the editor's sound and drawing count away.
    page_->destroy_children();
    chrome_->destroy_children();
    shown_page_ = -1;
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_likes();
        counters->hide_currency_deltas();
    }
    if (left == MenuType::explore || left == MenuType::competitions) {
        Explore_Manager::reset_temp_likes();
    }
    if (left == MenuType::create) {
        set_background_drone_volume(AUDIO_master_volume_controller::background_drone_volume_menu);
        SaveDataManager::save_num_segments_drawn();
    }
}

void Main_menu::slide_pages(MenuType type) {
    // The finger's offset in canvas units: the drag's degrees are a share of the screen's height.
    constexpr float units_per_degree = 1136.0F / (2 * Menu_drag_to_rotate::sub_menu_degrees);
    // The pages turn like a wheel of paddles, in degrees, and the sub-menu's drone rises with their speed.
    const float target = type == MenuType::title ? 0.0F : -Menu_drag_to_rotate::swipe_angle;
    if (auto* sounds = AUDIO_UI_play_controller::find(); sounds && type != MenuType::title) {
        sounds->change_pitch_submenu(page_turn_.speed);
    }
    page_turn_.towards(target, wheel_turn::acceleration_now(), wheel_turn::Turn::page_deceleration);
    if (!input().held(MouseButton::left)) {
        page_turn_.settle(target);
    }
    slide_->set_anchored_position({page_turn_.angle * units_per_degree, 0});
}

} // namespace zuv
