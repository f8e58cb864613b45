#include "popups/questions/questions.h"

#include "core/game/game_manager.h"
#include "core/status/open_menu.h"
#include "editor/level_model.h"
#include "editor/painting/camera_controller.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "online/actions/competition_events.h"
#include "online/actions/level_actions.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/tutorial_card.h"
#include "popups/text_entry/text_entry.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_pop_up.h"
#include "state/build_settings.h"
#include "state/start_up.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using UI_layout::fontsize_large_canvas;
using UI_layout::fontsize_medium_canvas;
using UI_layout::fontsize_medium_large_canvas;
using Q = QuestionType;

/// How one text of a question is set: the centre of its box, the box, the size of its type, which shrinks only to
/// fit the box, and its colour.
struct Look {
    float y;
    int size = fontsize_medium_large_canvas;
    Colour colour = Colours::white;
    Vec2 box{440, 150};
    VerticalAlign align = VerticalAlign::top;
};

/// The title line: the title that the caller passes, one of the type's own, or none at all.
struct Title {
    enum class Shown { none, given, own } shown = Shown::none;
    const std::string* own = nullptr;
    Look look{0};
};

Title given(Look look) {
    return {Title::Shown::given, nullptr, look};
}

Title own(const std::string& text, Look look) {
    return {Title::Shown::own, &text, look};
}

/// A question's panel and texts. Without a title the details stand in the middle of the space above the buttons;
/// under a title they hang from their top. Every box ends above the buttons, so a longer language shrinks rather
/// than runs into them.
struct Layout {
    Q type;
    PanelTemplate panel = PanelTemplate::notification;
    /// A taller panel than its template, with the buttons lower.
    bool tall = false;
    Title title;
    Look details{45, fontsize_medium_large_canvas, Colours::white, {440, 210}, VerticalAlign::middle};
};

constexpr float tall_panel_height = 700;
constexpr float tall_buttons_y = -260;
constexpr float title_box_height = 150;

const Layout layouts[] = {
    {.type = Q::rate_game},
    {.type = Q::unlock_world,
     .panel = PanelTemplate::standard,
     .title = given({UI_layout::title_medback_y,
                     fontsize_medium_large_canvas,
                     Colours::white,
                     {400, title_box_height},
                     VerticalAlign::middle}),
     .details = {-125, fontsize_medium_large_canvas, Colours::white, {440, 130}}},
    {.type = Q::go_to_explore,
     .title = given({120, fontsize_large_canvas, Colours::UI_explore, {400, title_box_height}, VerticalAlign::middle}),
     .details = {20, fontsize_medium_canvas, Colours::white, {440, 100}, VerticalAlign::middle}},
    {.type = Q::go_to_create,
     .title = given({120, fontsize_large_canvas, Colours::UI_create, {400, title_box_height}, VerticalAlign::middle}),
     .details = {20, fontsize_medium_canvas, Colours::white, {440, 100}, VerticalAlign::middle}},
    {.type = Q::free_taps_solution,
     .title = own(Text_Data::SOLUTIONS_stuck,
                  {130, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_canvas, Colours::white, {440, 140}}},
    {.type = Q::start_create_tutorial},
    {.type = Q::leave_tutorial},
    {.type = Q::buy_taps_solution},
    {.type = Q::buy_time_solution},
    {.type = Q::report_level,
     .title = own(Text_Data::QUESTION_report_level,
                  {130, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_canvas, Colours::white, {440, 120}}},
    {.type = Q::delete_my_level,
     .title =
         given({130, fontsize_large_canvas, Colours::delete_level, {400, title_box_height}, VerticalAlign::middle}),
     .details = {10, fontsize_medium_large_canvas, Colours::white, {440, 120}}},
    {.type = Q::quit_game},
    {.type = Q::level_acceptable,
     .details = {45, fontsize_medium_large_canvas, Colours::menu_green, {440, 210}, VerticalAlign::middle}},
    // The level's name stands under the title, as for a player's own level.
    {.type = Q::moderator_delete,
     .title =
         given({130, fontsize_large_canvas, Colours::delete_level, {400, title_box_height}, VerticalAlign::middle}),
     .details = {0, fontsize_medium_large_canvas, Colours::white, {440, 120}}},
    {.type = Q::community_chat,
     .tall = true,
     .title = given({190, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {-130, fontsize_medium_large_canvas, Colours::UI_discord, {440, 160}}},
    {.type = Q::touched,
     .tall = true,
     .title = given({50, fontsize_large_canvas, Colours::white, {400, title_box_height}, VerticalAlign::middle}),
     .details = {-100, fontsize_medium_canvas, Colours::UI_olympus, {440, 160}}},
    {.type = Q::desktop_store},
    {.type = Q::reset_game,
     .tall = true,
     .title =
         given({180, fontsize_large_canvas, Colours::delete_level, {420, title_box_height}, VerticalAlign::middle}),
     .details = {-30, fontsize_medium_canvas, Colours::white, {410, 150}}},
    {.type = Q::confirm_user_name,
     .title = given({60, fontsize_large_canvas + 5, Colours::white, {420, title_box_height}, VerticalAlign::middle}),
     .details = {-30, 30, Colours::UI_explore, {450, 70}}},
};

/// The texts and pictures that only a few types show.
struct ExtraText {
    Q type;
    const std::string& text;
    Look look;
};

const ExtraText extra_texts[] = {
    {Q::reset_game, Text_Data::SETUP_reset_game_details_2, {-160, fontsize_medium_canvas, Colours::white, {410, 130}}},
    {Q::confirm_user_name,
     Text_Data::QUESTION_confirm,
     {140, 35, Colours::UI_explore, {440, 60}, VerticalAlign::middle}},
};

struct ExtraPicture {
    Q type;
    std::string_view icon;
    float y;
    float size;
    Colour colour;
};

const ExtraPicture extra_pictures[] = {
    {Q::community_chat, "forum", 20, 120, Colours::UI_discord},
    {Q::touched, "touch_app", 200, 90, Colours::white},
};

const Layout* layout_of(int this_type) {
    const auto* found = std::ranges::find(layouts, static_cast<Q>(this_type), &Layout::type);
    return found == std::end(layouts) ? nullptr : found;
}

Text& add_look(Node& panel, std::string text, const Look& look) {
    TextStyle style = look.align == VerticalAlign::top ? styles::paragraph : styles::details;
    style.align = Align::centre;
    style.size = static_cast<float>(look.size);
    style.colour = look.colour;
    style.vertical_align = look.align;
    style.shrink_to = std::min(style.size, static_cast<float>(look.size) * 0.6F);
    return add_text(panel, std::move(text), style).sized(look.box.x, look.box.y).at(0, look.y);
}

/// The world that the unlock-world question offers, in its name and its colour.
void add_world_offer(Node& panel) {
    const int world = TUTORIALS::show_new_available_world;
    const auto at = static_cast<std::size_t>(std::max(world, 0));
    const auto entry = [at](const auto& texts) { return at < texts.size() ? texts[at] : std::string(); };
    add_look(panel, entry(Text_Data::MENU_play_title_),
             {50, UI_layout::fontsize_very_large_canvas, Colours::white, {450, 120}, VerticalAlign::middle});
    const Colour colour =
        at < Colours::PLAY_menu_colour_.size() ? Colour(Colours::PLAY_menu_colour_[at]) : Colour(Colours::white);
    add_look(panel, entry(Text_Data::MENU_play_subtitle_),
             {-20, fontsize_medium_large_canvas, colour, {440, 60}, VerticalAlign::middle});
}

void add_extras(Node& panel, Q type) {
    if (type == Q::unlock_world) {
        add_world_offer(panel);
    }
    for (const ExtraText& extra : extra_texts) {
        if (extra.type == type) {
            add_look(panel, extra.text, extra.look);
        }
    }
    for (const ExtraPicture& picture : extra_pictures) {
        if (picture.type == type) {
            add_image(panel, icon(picture.icon), picture.colour)
                .decorative()
                .sized(picture.size, picture.size)
                .at(0, picture.y);
        }
    }
}

// What yes does. Every type but the unlock-world question first takes the question off the history.

void close_with(Scroll_pop_ups& panel, CloseAction code) {
    panel.start_close_transition(code);
}

void navigate(Scroll_pop_ups& panel, int menu, int page) {
    panel.world_to_naviagte_to(menu, page);
    close_with(panel, CloseAction::navigate);
    set_all_popups_to_empty();
}

void show_community_counters() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->show_currency_coins();
        counters->show_currency_likes(1);
    }
}

void unlock_world(Scroll_pop_ups& panel) {
    navigate(panel, 0, TUTORIALS::show_new_available_world);
    TUTORIALS::show_new_available_world = 0;
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_unlock_world);
}

void start_create_tutorial(Scroll_pop_ups& panel) {
    TUTORIALS::tutorial_create_index = 0;
    close_with(panel, CloseAction::none);
    TUTORIALS::TUTORIAL_CREATE(0);
    TUTORIALS::tutorial_active = true;
    TUTORIALS::num_segments_drawn = 0;
    if (auto* panels = UI_Fixed_Switch_on_off::find()) {
        panels->close_both_menus_for_tutorial();
    }
    if (auto* toggle = ColorToggle::find()) {
        toggle->OnToggle(static_cast<int>(CELL_ID::NORMAL));
    }
    LevelEditorLevelGenerator::ClearLevel();
    if (auto* camera = CameraController::find()) {
        camera->reset_cam_position();
    }
}

void leave_tutorial(Scroll_pop_ups& panel) {
    TUTORIALS::tutorial_create_index = 0;
    TUTORIALS::num_segments_drawn = 0;
    close_with(panel, CloseAction::none);
    TUTORIALS::tutorial_active = false;
    remove_tutorial_card();
    first_pop_up_onscreen = 0;
    TUTORIALS::tutorial_taps_solution_active = false;
    set_all_popups_to_empty();
}

void delete_my_level(Scroll_pop_ups& panel) {
    first_pop_up_onscreen = 0;
    GameServiceManager::DELETE_LEVEL(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    close_with(panel, CloseAction::none);
    destroy_pop_up(static_cast<int>(PanelSlot::search));
    // The level's details lay under the question.
    close_pop_up();
    set_all_popups_to_empty();
    show_community_counters();
}

void moderator_delete(Scroll_pop_ups& panel) {
    first_pop_up_onscreen = 0;
    GameServiceManager::DELETE_LEVEL(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    close_with(panel, CloseAction::none);
    set_all_popups_to_empty();
}

void open_and_close(Scroll_pop_ups& panel, std::string_view address) {
    close_with(panel, CloseAction::none);
    open_external_address(address);
}

struct Confirm {
    Q type;
    void (*act)(Scroll_pop_ups& panel);
};

const Confirm confirms[] = {
    {Q::rate_game,
     [](Scroll_pop_ups& panel) {
         spdlog::info("would go to rate if android");
         open_and_close(panel, "store");
     }},
    {Q::go_to_explore,
     [](Scroll_pop_ups& panel) {
         navigate(panel, 1, 0);
         AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_press_explore);
     }},
    {Q::go_to_create,
     [](Scroll_pop_ups& panel) {
         navigate(panel, 6, 0);
         AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::TUTORIALS_go_to_press_create);
     }},
    {Q::free_taps_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::free_taps_solution); }},
    {Q::start_create_tutorial, start_create_tutorial},
    {Q::leave_tutorial, leave_tutorial},
    {Q::buy_taps_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::buy_taps_solution); }},
    {Q::buy_time_solution, [](Scroll_pop_ups& panel) { close_with(panel, CloseAction::buy_time_solution); }},
    {Q::report_level,
     [](Scroll_pop_ups& panel) {
         GameServiceManager::report_level();
         close_with(panel, CloseAction::level_report_sent);
     }},
    {Q::delete_my_level, delete_my_level},
    {Q::quit_game,
     [](Scroll_pop_ups&) {
         android_back_button_controller::QUIT_GAME();
         close_pop_up();
     }},
    {Q::level_acceptable,
     [](Scroll_pop_ups& panel) {
         GameServiceManager::LEVEL_NOT_OFFENSIVE();
         close_with(panel, CloseAction::none);
     }},
    {Q::moderator_delete, moderator_delete},
    {Q::community_chat, [](Scroll_pop_ups& panel) { open_and_close(panel, "community_chat"); }},
    {Q::touched,
     [](Scroll_pop_ups& panel) {
         close_with(panel, CloseAction::none);
         GameServiceManager::on_touched_selected();
     }},
    {Q::desktop_store, [](Scroll_pop_ups& panel) { open_and_close(panel, "desktop_store"); }},
    // It deletes everything and quits: the question stays until the game has gone.
    {Q::reset_game, [](Scroll_pop_ups&) { SaveDataManager::RESET_ALL_SAVE_GAME_DATA(); }},
    {Q::confirm_user_name,
     [](Scroll_pop_ups& panel) {
         // The user-name entry under the question leaves the history too.
         close_select_current();
         close_with(panel, CloseAction::none);
         OnButtonClickedLoad_user();
     }},
};

/// What one question remembers for its buttons, whatever opens after it.
struct Asked {
    Q type;
    Ref<Scroll_pop_ups> panel;
    bool answered = false;
};

void confirm(Asked& asked) {
    if (asked.answered || !asked.panel) {
        return;
    }
    asked.answered = true;
    Scroll_pop_ups& panel = *asked.panel;
    if (asked.type == Q::unlock_world) {
        unlock_world(panel);
        return;
    }
    close_select_current();
    if (const auto* found = std::ranges::find(confirms, asked.type, &Confirm::type); found != std::end(confirms)) {
        found->act(panel);
    }
}

void make_buttons(Node& panel, const Layout& layout, const std::shared_ptr<Asked>& asked) {
    // The unlock-world question has the wide buttons of its taller panel.
    const bool world = layout.type == Q::unlock_world;
    const Width width = world ? Width::half : Width::half_label;
    const Height height = world ? Height::medium_footer : Height::small_footer;
    Button& no = make_dynamic_button(panel, width, Content::no, Paint::white, Across::right, height);
    Button& yes = make_dynamic_button(panel, width, Content::yes, Paint::white, Across::left, height);
    if (layout.tall) {
        for (Button* button : {&no, &yes}) {
            Rect& place = button->rect();
            place.set_anchored_position({place.anchored_position().x, tall_buttons_y});
        }
    }
    if (layout.type == Q::confirm_user_name) {
        yes.node().get<Image>()->coloured(Colours::UI_explore);
    }
    once_open(no, close_pop_up);
    once_open(yes, [asked] { confirm(*asked); });
}

} // namespace

void questions(std::string_view the_title, std::string_view details, int this_type, int /*close_type*/) {
    spdlog::info("QUESTION : {}", this_type);
    const Layout* layout = layout_of(this_type);
    if (!layout) {
        spdlog::error("there is no question of type {}", this_type);
        return;
    }
    const bool on_tutorial_canvas = layout->type == Q::leave_tutorial;
    const PanelOptions options{.y = layout->type == Q::confirm_user_name && !SaveDataManager::STEAM_VERSION ? 150.0F
                                                                                                            : 0.0F};
    const PopUp pop_up = on_tutorial_canvas
                             ? open_panel(POPUP_TYPE::QUESTION, layout->panel, tutorial_card_canvas(), options)
                             : open_panel(POPUP_TYPE::QUESTION, layout->panel, options);
    Node& panel = pop_up.panel;
    if (layout->tall) {
        panel.get<Image>()->sized(panel_size(layout->panel).x, tall_panel_height);
    }
    set_up_close_popup(this_type, 0, 0, false);

    auto asked = std::make_shared<Asked>(Asked{layout->type, &pop_up.animator});
    make_buttons(panel, *layout, asked);

    const Title& title = layout->title;
    if (title.shown == Title::Shown::given) {
        add_look(panel, std::string(the_title), title.look);
    } else if (title.shown == Title::Shown::own) {
        add_look(panel, *title.own, title.look);
    }
    add_look(panel, std::string(details), layout->details);
    add_extras(panel, layout->type);
}

void questions(std::string_view the_title, std::string_view details, QuestionType type) {
    questions(the_title, details, static_cast<int>(type), 1);
}

void fill_question_close_actions() {
    set_close_action(CloseAction::free_taps_solution, [](Scroll_pop_ups&) {
        using namespace SaveDataManager;
        if (STATS_num_solutions_unlocked != 0) {
            confirm_purchase(static_cast<int>(PurchaseType::solution), 1, 0, 1);
            return;
        }
        if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
            add_online_taps_solutions_unlocked_to_list(CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        } else {
            save_offline_solutions_unlocked(SolutionKind::taps);
        }
        if (auto* pause = PausePopUp::find()) {
            pause->update_solution_sprites_and_functionality(SolutionKind::taps);
        }
        TUTORIALS::TUTORIAL_TAPS_SOLUTIONS(20);
        TUTORIALS::tutorial_taps_solution_active = true;
        num_solutions_unlocked_add_one();
    });
}

} // namespace zuv::POP_UP_generic
