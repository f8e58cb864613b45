#include "menu/main_menu.h"

#include "core/status/open_menu.h"
#include "core/status/screen_shape.h"
#include "effects/colours/colours.h"
#include "engine/input/input.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menu/main_menu_steps.h"
#include "menu/menu_drag.h"
#include "menu/menu_pages.h"
#include "menu/menu_steps.h"
#include "menu/menu_titles.h"
#include "menu/page_maps.h"
#include "menu/pulsing_object.h"
#include "menu/streak_pictures.h"
#include "menu/wedge_shape.h"
#include "menu/wheel_turn.h"
#include "music/menu/menu_sounds.h"
#include "state/store/daily.h"
#include "state/store/daily_challenge.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/widgets/logos.h"

#include <cmath>
#include <utility>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using main_menu_steps::bottom_anchor;
using main_menu_steps::daily_wedge;

constexpr float sector_radius = 390;
constexpr float hub_share = 0.34F;
constexpr float plate_radius = 335;
constexpr float plate_diameter = 110;
/// The hub lies below the bottom edge, so that the wheel fills the lower third and the plates at three and nine
/// o'clock stay out of sight rather than cut off at the sides of a narrow screen.
constexpr float hub_height = -70;
constexpr float logo_below_top = -250;
/// The wedge's name stands over the wheel, its second line clear of the raised plate at twelve.
constexpr float heading_height = hub_height + sector_radius + 150;
/// The title's index dots stand over the wedge's name: the line under the name (the daily's notice, the
/// competition's countdown, two lines once a competition has ended) takes the room below it.
constexpr float title_dots_height = heading_height + 58;
/// Phone players who have completed this many levels have learnt to turn the wheel by hand.
constexpr int arrows_until_completed = 20;

constexpr std::array<const char*, Create_Main_Menu::number_segments> wedge_icons{
    "play_arrow", "explore", "shopping_bag", "settings", "emoji_events", "groups", "edit", "today"};

Colour wedge_colour(int wedge) {
    return menu_pages::menu_colour(static_cast<MenuType>(wedge + 2));
}

} // namespace

Rect& main_menu_steps::bottom_anchor(Node& parent, float height) {
    return add_rect(parent, {0, 0}).anchored({0.5F, 0}, {0, height});
}

bool title_index_bar_shown() {
    return UI_layout::ASPECT_RATIO_LANDSCAPE || !UI_layout::ASCPECT_RATION_WIDE;
}

void Main_menu::on_create() {
    DAILY_challenges::check_days_since_last_reset();
    Node& title = add_rect(*canvas_).stretched().named("Title wheel").node();
    title_layer_ = &title.add<Group>();
    build_title_wheel();
    build_sub_menu_frame();
    if (SaveDataManager::STATS_num_levels_completed < arrows_until_completed || SaveDataManager::STEAM_VERSION) {
        build_arrows();
    }
    title_turn_.angle = static_cast<float>(Create_Main_Menu::index_to_rotate_to) * Create_Main_Menu::wedge_angle;
    title_target_ = title_turn_.angle;
    if (start_ == Start::after_level) {
        setup_submenu();
    }
    on_frame();
}

void Main_menu::build_title_wheel() {
    Node& wheel = bottom_anchor(title_layer_->node(), hub_height).named("wheel").node();
    wheel_ = &wheel;
    for (int i = 0; i < Create_Main_Menu::number_segments; ++i) {
        Node& wedge = add_rect(wheel, {0, 0}).turned(-Create_Main_Menu::wedge_angle * static_cast<float>(i)).node();
        const Picture sector = wedge_shape(Create_Main_Menu::number_segments, hub_share);
        add_image(wedge, sector, Colours::background_light_50)
            .decorative()
            .sized(sector.size.x * sector_radius, sector_radius)
            .pivoted({0.5F, 0});
        const auto index = static_cast<std::size_t>(i);
        Image& plate = add_image(wedge, shapes::circle(), wedge_colour(i))
                           .sized(plate_diameter, plate_diameter)
                           .at(0, plate_radius);
        icons_[index] =
            &add_image(plate.node(), icon(wedge_icons[index]), Colours::background).decorative().sized(62, 62).node();
        make_button(plate, Create_Main_Menu::wedge_names[index]).does([this, i] {
            wedge_buttons_controller::set_menu_index(i);
            press_wedge(i);
        });
        auto& pulse = plate.node().add<pulsing_object>();
        pulse.setup(1, [this, i] {
            const float upright = static_cast<float>(i) * Create_Main_Menu::wedge_angle;
            return Create_Main_Menu::index_to_rotate_to == i &&
                   std::remainder(title_turn_.angle - upright, 360.0F) == 0;
        });
        if (i == daily_wedge) {
            pulse.show_daily_streak(add_image(plate.node(),
                                              daily_streak_picture(SaveDataManager::STATS_num_dailys_in_a_row),
                                              Colours::background)
                                        .decorative()
                                        .sized(plate_diameter, plate_diameter)
                                        .named("daily streak"));
        }
        plates_[index] = &plate.node();
    }
    add_image(wheel, shapes::circle(), Colours::background_light_25)
        .decorative()
        .sized(2 * hub_share * sector_radius - 24, 2 * hub_share * sector_radius - 24);

    if (title_index_bar_shown()) {
        Node& bar = bottom_anchor(title_layer_->node(), title_dots_height).named("title dots").node();
        for (int i = 0; i < Create_Main_Menu::number_segments; ++i) {
            const auto place = static_cast<float>(i) - static_cast<float>(Create_Main_Menu::number_segments - 1) / 2;
            title_dots_.at(static_cast<std::size_t>(i)) =
                &add_image(bar, shapes::circle(), Colours::default_button).decorative().sized(12, 12).at(place * 24, 0);
        }
    }
    Node& heading = bottom_anchor(title_layer_->node(), heading_height).node();
    heading.add<change_title_text>(heading);
    Rect& logo_place = add_rect(title_layer_->node(), {0, 0}).anchored({0.5F, 1}, {0, logo_below_top});
    logo_place_ = &logo_place;
    Node& logo = add_maker_logo(logo_place.node());
    logo.set_scale(0.9F);
}

void Main_menu::build_arrows() {
    Node& arrows = add_rect(*canvas_).stretched().named("Arrows").node();
    arrows_ = &arrows;
    // Level with the wedge's name, clear of the plates in portrait and of the play grid's cells.
    const float height = heading_height;
    for (const auto& [name, side, offset, mirror] :
         {std::tuple{"left", 0.0F, 70.0F, 1.0F}, std::tuple{"right", 1.0F, -70.0F, -1.0F}}) {
        Image& face = add_image(arrows, shapes::circle(), Colours::default_button)
                          .sized(84, 84)
                          .anchored({side, 0}, {offset, height});
        add_image(face.node(), icon("chevron_left"), Colours::white).decorative().sized(60, 60);
        face.node().set_scale({mirror, 1, 1});
        // A copy, since clang 14 cannot capture a structured binding.
        make_button(face, name).does([left = mirror > 0] {
            if (left) {
                Create_Main_Menu::rotate_menu_left();
            } else {
                Create_Main_Menu::rotate_menu_right();
            }
        });
    }
}

void Main_menu::place_logo() {
    // The wheel keeps its hub below the bottom edge, so that the plates at three and nine o'clock stay out of
    // sight. A screen taller than the canvas's own shape has its room to spare above the wheel: the logo comes down
    // by half of it, and the space is shared above and below the logo.
    constexpr float canvas_height = 1136;
    const float spare = std::max(0.0F, title_layer_->node().get<Rect>()->size().y - canvas_height);
    const float below_top = logo_below_top - spare / 2;
    if (logo_place_ && logo_place_->anchored_position().y != below_top) {
        logo_place_->set_anchored_position({0, below_top});
    }
}

bool Main_menu::arrows_shown() {
    const int current = Create_Main_Menu::current_menu_zoom_layer;
    const int target = Create_Main_Menu::target_menu_zoom_layer;
    // On a narrow screen the arrows give way to a sub-menu's page, which fills the width, and to the level.
    if (!UI_layout::ASPECT_RATIO_LANDSCAPE) {
        return target <= 1;
    }
    // A landscape screen has room for them beside a wheel at rest; they wait while the camera flies, so that no
    // wheel is stepped on the way out of it.
    return current == target && (current == 1 || (current == 2 && Create_Main_Menu::number_of_menus > 1));
}

void Main_menu::show_selected_wedge() {
    const int selected = Create_Main_Menu::index_to_rotate_to;
    if (selected == shown_wedge_) {
        return;
    }
    shown_wedge_ = selected;
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        const bool on = static_cast<int>(i) == selected;
        plates_[i]->get<pulsing_object>()->set_rest_scale(on ? 1.22F : 1.0F);
        if (title_dots_[i]) {
            title_dots_[i]->coloured(on ? Colours::white : Colours::default_button);
            title_dots_[i]->node().set_scale(on ? 1.35F : 1.0F);
        }
    }
}

void Main_menu::on_frame() {
    const MenuType type = Create_Main_Menu::menu_type;
    // The wheel follows the finger while a drag runs, and eases to its place when it is lifted. While a sub-menu is
    // open the title wheel keeps its last place to turn to, and the drone goes by the pages. A wedge that opens its
    // sub-menu on its first press (explore and the competitions, online) still brings the wheel to rest on it, so that
    // the pop-ups of its wheel know where the player is.
    auto* sounds = AUDIO_UI_play_controller::find();
    if (type == MenuType::title) {
        title_target_ =
            wheel_turn::nearest_equivalent(title_turn_.angle, static_cast<float>(Create_Main_Menu::index_to_rotate_to) *
                                                                      Create_Main_Menu::wedge_angle +
                                                                  Menu_drag_to_rotate::swipe_angle);
        if (sounds) {
            sounds->change_pitch_background(title_turn_.speed);
        }
    }
    const float target = title_target_;
    title_turn_.towards(target, wheel_turn::acceleration_now(), wheel_turn::Turn::title_deceleration);
    const bool held = input().held(MouseButton::left);
    if (!held) {
        title_turn_.settle(target);
    }
    wheel_->set_angle(title_turn_.angle);
    // Coming to rest, with the pointer up, records the wedge that now faces the player; navigation and the pop-ups
    // go by it, and the action key enters it.
    if (title_turn_.angle == target && !held) {
        Rotate_main_menus::current_main_menu_index = Create_Main_Menu::index_to_rotate_to;
        if (!std::exchange(wheel_resting_, true)) {
            wedge_buttons_controller::set_menu_index(Create_Main_Menu::index_to_rotate_to);
        }
    } else {
        wheel_resting_ = false;
    }
    // The icons stay upright as the wheel turns under them.
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->set_angle(Create_Main_Menu::wedge_angle * static_cast<float>(i) - title_turn_.angle);
    }
    show_selected_wedge();
    place_logo();
    if (type != shown_menu_) {
        if (shown_menu_ != MenuType::title) {
            leave_sub_menu(shown_menu_);
        }
        shown_menu_ = type;
    }
    if (type != MenuType::title &&
        Rotate_main_menus::sub_menu_index.at(static_cast<std::size_t>(type)) != shown_page_) {
        const int before = shown_page_;
        refresh_page();
        // A page brought by a drag comes in from the side that the finger pulled it from.
        if (before >= 0 && page_turn_.angle != 0) {
            page_turn_.angle = -page_turn_.angle;
            page_turn_.speed = 0;
        }
    }
    // The page on the selected paddle stays what the community, shop, options and competition code read, whatever
    // looked another page up meanwhile.
    if (shown_page_ >= 0) {
        MENUS::page_of(type, shown_page_);
    }
    slide_pages(type);
    if (arrows_) {
        arrows_->set_active(arrows_shown());
    }
}

} // namespace zuv
