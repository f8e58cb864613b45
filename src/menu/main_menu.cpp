#include "menu/main_menu.h"

#include "community/lists/pending_like.h"
#include "community/lists/search_settings.h"
#include "competitions/state/practice_counters.h"
#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "core/status/screen_shape.h"
#include "effects/colours/colours.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menu/menu_drag.h"
#include "menu/menu_pages.h"
#include "menu/menu_scene.h"
#include "menu/menu_steps.h"
#include "menu/menu_titles.h"
#include "menu/paddle_texts.h"
#include "menu/page_maps.h"
#include "menu/pulsing_object.h"
#include "menu/streak_pictures.h"
#include "menu/wedge_shape.h"
#include "menu/wheel_turn.h"
#include "music/menu/menu_sounds.h"
#include "music/menu/volume_controller.h"
#include "online/account/log_in_screen.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/daily.h"
#include "state/store/daily_challenge.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/layout/styles.h"
#include "ui/popups/purchase_door.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/info_banner.h"
#include "ui/widgets/logos.h"

#include <cmath>
#include <utility>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;

constexpr float sector_radius = 390;
constexpr float hub_share = 0.34F;
constexpr float plate_radius = 335;
constexpr float plate_diameter = 110;
/// The hub lies below the bottom edge, so that the wheel fills the lower third and the plates at three and nine
/// o'clock stay out of sight rather than cut off at the sides of a narrow screen.
constexpr float hub_height = -70;
constexpr float back_plate_diameter = 240;
constexpr float logo_below_top = -250;
constexpr int daily_wedge = 7;
/// The wedge's name stands over the wheel, its second line clear of the raised plate at twelve.
constexpr float heading_height = hub_height + sector_radius + 150;
/// The title's index dots stand over the wedge's name: the line under the name (the daily's notice, the
/// competition's countdown, two lines once a competition has ended) takes the room below it.
constexpr float title_dots_height = heading_height + 58;
/// Phone players who have completed this many levels have learnt to turn the wheel by hand.
constexpr int arrows_until_completed = 20;
/// Where the neighbouring pages stand in landscape, and how they are shown.
constexpr float neighbour_distance = 640;
constexpr float neighbour_scale = 0.78F;
constexpr float neighbour_alpha = 0.3F;

constexpr std::array<const char*, Create_Main_Menu::number_segments> wedge_icons{
    "play_arrow", "explore", "shopping_bag", "settings", "emoji_events", "groups", "edit", "today"};

/// The creators' list and the explore pages without a list of levels start the creators' list at its top when they
/// are built afresh, rather than built again.
bool starts_creators_list_at_top(MENUS::CURRENT_SUB page) {
    using enum MENUS::CURRENT_SUB;
    return page == EXPLORE_TOP_CREATORS || page == EXPLORE_SEARCH || page == EXPLORE_MY_LEVELS ||
           page == EXPLORE_FOLLOW || page == EXPLORE_TOP_PLAYERS;
}

/// Each wedge's name in the analytics of entered menus.
constexpr std::array<const char*, Create_Main_Menu::number_segments> wedge_labels{
    "play", "explore", "shop", "set up", "achievements", "focus", "create", "daily"};

void set_background_drone_volume(int decibels) {
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_background_vol(decibels);
    }
}

Colour wedge_colour(int wedge) {
    return menu_pages::menu_colour(static_cast<MenuType>(wedge + 2));
}

/// Today's level opens straight from the title wheel; a player who has not yet opened the second world is offered it.
void enter_daily_challenge() {
    if (DAILY_challenges::get_daily_tier_level() <= 0) {
        if (POP_UP_generic::offer_purchase) {
            const IVec2 screen = platform().screen_size();
            POP_UP_generic::offer_purchase({static_cast<int>(POP_UP_generic::PurchaseType::world_for_level),
                                            1,
                                            RemoteVariables::UNLOCK_WORLD_COSTS[1],
                                            {static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2},
                                            MENUS::CURRENT_SUB::EMPTY});
        } else {
            nothing_connected("offer the second world in the purchase pop-up");
        }
        return;
    }
    DAILY_challenges::select_level();
    if (!DAILY_challenges::set_daily_text()) {
        return;
    }
    DAILY_challenges::daily_challenge_gamemode = true;
    GameManager::GAME_MODE = GAMEMODE::OFFLINE;
    Transition_Manager::Instance()->transition_started(Transition_Manager::daily_into_game);
    fade_out_bits_counter();
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_likes();
    }
    set_background_drone_volume(AUDIO_master_volume_controller::background_drone_volume_game);
    if (SaveDataManager::DAILY_challenge_active != 1) {
        SaveDataManager::set_daily_active_status(1);
    }
}

Rect& bottom_anchor(Node& parent, float height) {
    return add_rect(parent, {0, 0}).anchored({0.5F, 0}, {0, height});
}

} // namespace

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

void Main_menu::press_wedge(int wedge) {
    using Create_Main_Menu::WedgePress;
    const WedgePress press = Create_Main_Menu::wedge_press(wedge);
    if (press == WedgePress::ignored) {
        return;
    }
    // The create wedge clears the corner and quietens the drone for the editor from its first press.
    if (wedge + 2 == static_cast<int>(MenuType::create)) {
        fade_out_bits_counter();
        set_background_drone_volume(AUDIO_master_volume_controller::background_drone_volume_editor);
        if (auto* banner = INFO::find()) {
            banner->hide_info();
        }
    }
    // The community and competition wedges are opened by the online client, on any press, once it has found the
    // player connected and logged in; otherwise it says why, and the title wheel stays.
    const bool online =
        wedge + 2 == static_cast<int>(MenuType::explore) || wedge + 2 == static_cast<int>(MenuType::competitions);
    if (wedge + 2 == static_cast<int>(MenuType::explore)) {
        LogInScreen::login_checks(LogInScreen::explore_check);
    }
    if (wedge + 2 == static_cast<int>(MenuType::competitions)) {
        LogInScreen::login_checks(LogInScreen::focus_check);
        practice_rewards::reset_counts();
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::MENU_type_entered,
                                {{"menu_type", wedge_labels.at(static_cast<std::size_t>(wedge))}});
    if (press != WedgePress::enters || online) {
        return;
    }
    if (wedge == daily_wedge) {
        enter_daily_challenge();
        return;
    }
    Transition_Manager::Instance()->transition_started(wedge + 2);
    if (auto* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_submenu_drone_sound_sound(wedge + 1, true);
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

void Main_menu::enter_selected_wedge() {
    const int armed = wedge_buttons_controller::this_wedge_index;
    if (armed < 0 || Create_Main_Menu::menu_type != MenuType::title) {
        return;
    }
    press_wedge(armed);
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
