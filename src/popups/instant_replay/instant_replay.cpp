/*
 * Lets the player pick the replay camera and slow motion, buy those not owned, and start the
 * replay. create_instant_replay_popup builds the panel and its grid, stores them with a toggle
 * group in the file's three references, and only then calls the two functions that fill in the
 * options. Owned cameras are toggles of one group that write the saved camera index; slow motion
 * is a toggle of its own that sets the time speed. An option that is not owned is a button that
 * opens the purchase offer instead.
 */
#include "popups/instant_replay/instant_replay.h"

#include "core/level/prices.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "popups/effects/effect_pictures.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "screens/results/results_screen.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

constexpr float panel_height = 1040;
constexpr int camera_places = 6;
constexpr Vec2 cell{140, 150};
constexpr Vec2 slow_motion_size{120, 120};

// Slow motion takes its label from the same table as the cameras. An item outside the table, a
// negative one included, gets an empty label, since the cast turns a negative number into a huge
// one.
std::string label_of(int item) {
    const auto at = static_cast<std::size_t>(item);
    return at < Text_Data::EDITOR_select_effects_cameras.size() ? Text_Data::EDITOR_select_effects_cameras[at] : "";
}

// Only an entry of exactly 1 counts as owned. An item beyond the end of the saved table reads as
// not owned, so a short table locks options and is not read past.
bool owned(int item) {
    const auto at = static_cast<std::size_t>(item);
    return at < SaveDataManager::instant_replay_effects_unlocked_int.size() &&
           SaveDataManager::instant_replay_effects_unlocked_int[at] == 1;
}

// The panel, the grid of cameras inside it, and the group that joins the camera toggles. The
// functions that fill them return at once when theirs is not there.
Ref<Node> new_background_instant_replay;
Ref<Node> my_levels_colours_buttons;
Ref<ToggleGroup> t_group_my_levels;

/// The face of one option: its picture over its label, light when it is owned and dark with a padlock when not.
Image& add_option(Node& parent, int item, Vec2 size, Colour accent) {
    const bool mine = owned(item);
    Image& face =
        add_image(parent, shapes::rounded_box(24), mine ? Colours::background_light : Colours::background_darker)
            .sized(size.x, size.y)
            .named(fmt::format("replay {}", label_of(item)));
    add_image(face.node(), icon(camera_effect_picture(item)), accent).decorative().sized(60, 60).at(0, 20);
    TextStyle style = styles::details;
    style.size = static_cast<float>(UI_layout::fontsize_small_medium_canvas);
    style.colour = accent;
    style.shrink_to = 14;
    add_text(face.node(), label_of(item), style).sized(size.x - 16, 40).at(0, -45);
    if (!mine) {
        // Places the padlock 8 units in from the top right edges. On a cell of 140 by 150 its
        // centre is at (48, 53), and half its size, 14, takes it to 62 of 70 and 67 of 75.
        add_image(face.node(), icon("lock"), accent).decorative().sized(28, 28).at(size.x / 2 - 22, size.y / 2 - 22);
    }
    return face;
}

/// A ring that shows which toggle is on.
Toggle& make_toggle(Image& face, Colour accent) {
    // The outline has the same corner radius, 24, as the face's box and is stretched over it, so
    // the ring follows the face's edge at either size.
    Node& mark = add_image(face.node(), shapes::rounded_outline(24, 4), accent).stretched().decorative().node();
    return face.node().add<Toggle>().marked_by(mark);
}

void offer(int item) {
    const IVec2 screen = platform().screen_size();
    create_confirm_purchase_popup(static_cast<int>(PurchaseType::instant_replay), item, 0,
                                  GlobalSettings::get_instant_replay_cost(item), 0, static_cast<float>(screen.x) / 2,
                                  static_cast<float>(screen.y) / 2, MENUS::current_menu_sub);
}

} // namespace

void create_camera_option_buttons() {
    if (!my_levels_colours_buttons || !t_group_my_levels) {
        return;
    }
    Node& grid = *my_levels_colours_buttons;
    for (int place = 0; place < camera_places; ++place) {
        // The place only orders the grid. Label, picture, ownership, price and the saved choice
        // all go by the camera number looked up here, so the two must not be mixed.
        const int camera = EFFECTS_MANAGER::get_instant_replay_cam(place);
        Image& face = add_option(grid, camera, cell, Colours::menu_green);
        if (!owned(camera)) {
            // An unowned camera never joins the toggle group, so pressing it cannot change the
            // saved choice. The number is captured by value, as the loop moves on before any
            // press.
            make_button(face, face.node().name()).does([camera] { offer(camera); });
            continue;
        }
        Toggle& toggle = make_toggle(face, Colours::menu_green).within(*t_group_my_levels);
        // Set before the handler is connected, so that showing the saved choice does not save it
        // again.
        toggle.set_on(camera == SaveDataManager::INSTANT_REPLAY_INDEX);
        toggle.changed.connect(toggle, [camera](bool on) {
            // The camera that is switched off reports a change too; only the one switched on may
            // write the index.
            if (on) {
                SaveDataManager::INSTANT_REPLAY_INDEX = camera;
                spdlog::info("THIS INDEX = {}", camera);
            }
        });
    }
}

// Slow motion sits on the panel, outside the grid and the cameras' group, so it combines with
// whichever camera is chosen.
void create_slow_motion_button() {
    if (!new_background_instant_replay) {
        return;
    }
    Image& face = add_option(*new_background_instant_replay, slow_motion_item, slow_motion_size, Colours::delete_level);
    face.at(0, -200);
    if (!owned(slow_motion_item)) {
        make_button(face, face.node().name()).does([] { offer(slow_motion_item); });
        return;
    }
    Toggle& toggle = make_toggle(face, Colours::delete_level);
    toggle.set_on(SaveDataManager::INSTANT_REPLAY_SPEED_INDEX == 1);
    toggle.changed.connect(toggle, [](bool on) {
        // Unlike the cameras, both directions matter here: switching it off returns the speed to
        // normal play.
        EFFECTS_MANAGER::SET_TIME_SPEED(on ? EFFECTS_MANAGER::TimeSpeed::slow_motion
                                           : EFFECTS_MANAGER::TimeSpeed::play);
    });
}

void create_instant_replay_popup(bool refreshing, bool /*previous_scroll_pos*/) {
    const PopUp pop_up = open_panel(POPUP_TYPE::INSTANT_REPLAY, PanelTemplate::medium, {.refreshing = refreshing});
    Node& panel = pop_up.panel;
    // Keeps the width of the medium template and replaces its height.
    panel.get<Image>()->sized(panel_size(PanelTemplate::medium).x, panel_height);
    new_background_instant_replay = &panel;
    register_panel(PanelSlot::instant_replay, panel);
    close_on_back_fade(pop_up);

    // Exactly three columns and two rows with their gaps: 3 * 140 + 2 * 20 = 460 wide and 2 * 150
    // + 20 = 320 high. A change to the cell, the spacing or the number of places must be carried
    // into this sum.
    Rect& grid = add_rect(panel, {3 * cell.x + 2 * 20, 2 * cell.y + 20}).at(0, 80).named("cameras");
    auto& layout = grid.node().add<GridLayout>();
    layout.cell = cell;
    layout.spacing = {20, 20};
    layout.columns = 3;
    my_levels_colours_buttons = &grid.node();
    t_group_my_levels = &grid.node().add<ToggleGroup>();

    Button& close =
        make_dynamic_button(panel, Width::half_label, Content::close, Paint::white, Across::left, Height::y_minus_440);
    close.does([] {
        // While the play button is not active, a press on close does nothing and the pop-up stays.
        if (Create_Main_Menu::play_button_active) {
            close_pop_up();
        }
    });
    // The handler holds a checked reference, so a press that is handled after the panel has gone
    // neither closes another pop-up nor starts a replay.
    Ref<Node> shown = &panel;
    Button& watch = make_dynamic_button(panel, Width::half_label, Content::instant_replay, Paint::green, Across::right,
                                        Height::y_minus_440, Face::wireframe)
                        .named("watch");
    once_open(watch, [shown] {
        if (!shown) {
            return;
        }
        // The pop-up closes before the replay starts. If no results screen is found, closing is
        // all that happens.
        close_pop_up();
        if (auto* results = Win_Menu_Manager_2::find()) {
            results->watch_instant_replay();
        }
    });

    add_text(panel, Text_Data::EDITOR_instant_replay, styles::title)
        .sized(440, 80)
        .at(0, 380)
        .font_size(static_cast<float>(UI_layout::fontsize_large_canvas));
    // These come last because they need the grid, the toggle group and the panel stored above;
    // called earlier, they would add nothing or fill an older panel.
    create_camera_option_buttons();
    create_slow_motion_button();
}

} // namespace zuv::POP_UP_generic
