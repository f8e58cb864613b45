/*
 * Holds the parts that the editor's option pop-ups share: panels, lists, faces, selection marks
 * and padlocks, along with the calls that pass a choice on to the level generator. Applying a
 * choice and remembering it are separate steps here: one set of functions changes the level, the
 * other only sets the values from which the toggles take their state. The last function registers
 * the follow-ups that open these pop-ups again after a purchase, so that the new item shows as
 * owned.
 */
#include "popups/editor/editor_choices.h"

#include "editor/level_options.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "popups/editor/backgrounds_popup.h"
#include "popups/editor/canvas_size_popup.h"
#include "popups/editor/effects_popup.h"
#include "popups/editor/slots_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/close_actions.h"
#include "ui/popups/stack.h"
#include "ui/widgets/unlock_celebration.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

namespace zuv::POP_UP_generic {

using namespace BUTTONS;

// Changes the level but not the remembered selection; the theme's toggle handler sets that itself.
void select_background(int background_index) {
    LevelEditorLevelGenerator::select_background_colour(background_index);
    spdlog::info("BACKGROUND INDEX = {}", background_index);
}

void select_camera_effects(int index) {
    LevelEditorLevelGenerator::select_camera_effect(index);
    spdlog::info("camera effects INDEX = {}", index);
}

// Only a state of 1 switches the effect on; any other value switches it off.
void select_music_shape_effects(int index, int state) {
    LevelEditorLevelGenerator::select_music_shapes_effect(index, state == 1);
}

// Only remembers the choice: a list built later marks this theme, while the level keeps its
// colours.
void set_background_button_toggle(int index) {
    background_colour_selected = index;
}

void set_cam_effects_toggle(int index) {
    cam_effects_selected = index;
}

void set_effects_toggle(int music_1, int music_2, int music_3, int fireworks_1, int fireworks_2, int fireworks_3) {
    // The order is fixed, the three music effects before the three fireworks, and whoever reads
    // the list by place depends on it.
    shapes_effects_selected = {music_1, music_2, music_3, fireworks_1, fireworks_2, fireworks_3};
}

// The index is not read. The text shrinks to 14 at the least to fit its box of 150 by 100.
Text& create_button_text(int /*index*/, Node& parent, const std::string& text) {
    const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_small_medium_canvas),
                          .colour = Colours::menu_green,
                          .weight = Weight::bold,
                          .vertical_align = VerticalAlign::top,
                          .character_spacing = UI_layout::main_font_kerning,
                          .shrink_to = 14};
    return add_text(parent, text, style).sized(150, 100).at(0, -110);
}

ScrollView& add_option_list(Node& panel, int cells, float position) {
    const auto count = static_cast<float>(cells);
    ScrollView& view = BUTTONS::scrolling_canvas(panel, {.num_levels_float = count,
                                                         .cell_size = {150, 150},
                                                         .spacing = {10, 10},
                                                         .num_columns = 3,
                                                         .scroller_buttons_size_multiplier = 160,
                                                         .scroller_constant = 100,
                                                         .y_height = 720});
    // Each row takes 160, a cell of 150 plus the spacing of 10, and a part-filled row counts as a
    // whole one. For 66 cells that is 22 rows, so the content is 22 * 160 + 100 = 3620 high.
    view.content()->set_size({550, std::ceil(count / 3) * 160 + 100});
    // Set after the content has its height, because the position is a share of the scrollable
    // length, with 1 at the top.
    view.set_position(position);
    return view;
}

// Opens a large panel with a close button and a title, and returns it for the caller to fill. Only
// a layer number of 1 asks for the first layer.
PopUp open_option_panel(POPUP_TYPE type, const std::string& title, int pop_up_layer, bool refreshing,
                        std::function<void()> on_close) {
    const PopUp pop_up =
        open_panel(type, PanelTemplate::large, {.as_layer_1 = pop_up_layer == 1, .refreshing = refreshing});
    Node& panel = pop_up.panel;
    make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre, Height::superlarge_footer)
        .does([on_close = std::move(on_close)] {
            // Runs while the panel still exists, since the callback may read from it, as the
            // background list does for its scroll position. Callers without a callback leave it
            // empty, hence the test.
            if (on_close) {
                on_close();
            }
            close_pop_up();
        });
    add_text(panel, title, styles::large_title).sized(540, 90).at(0, static_cast<float>(UI_layout::title_largeback_y));
    return pop_up;
}

// Returns the inner face, not the cell, so that marks, padlocks and buttons are attached to the
// part with the fixed size.
Node& add_item_face(Node& grid, float size, Colour colour, const std::string& name) {
    // The grid sizes its cells; the face inside keeps its own size.
    Node& cell = add_rect(grid, {size, size}).named(name + " cell").node();
    Node& face = add_image(cell, shapes::rounded_box(size / 5), colour).sized(size, size).named(name).node();
    // An edge, so that the darkest themes still show against the panel.
    add_image(face, shapes::rounded_outline(size / 5, 3), Colours::default_button).decorative().stretched();
    return face;
}

// The outline marks the chosen item and reaches 8 past the face on each side. With a kind given,
// the face must already carry an image, because the selection component takes it by reference. The
// caller still has to put the toggle into a group and connect what a change does.
Toggle& make_selection_toggle(Node& face, float size, std::optional<change_toggle_selection::Selection> kind,
                              int index) {
    Node& mark = add_image(face, shapes::rounded_outline(size / 5 + 6, 5), Colours::white)
                     .decorative()
                     .sized(size + 16, size + 16)
                     .node();
    Toggle& toggle = face.add<Toggle>().marked_by(mark);
    if (kind) {
        face.add<change_toggle_selection>(*kind, toggle, *face.get<Image>()).set_up(index);
    }
    return toggle;
}

void add_padlock(Node& face, float size, Colour colour) {
    // On a dark badge, so that it shows on light and dark faces alike.
    const float corner = size / 2 - size / 5;
    Node& badge = add_image(face, shapes::circle(), Colours::background_darker)
                      .decorative()
                      .sized(size / 2.6F, size / 2.6F)
                      .at(corner, corner)
                      .node();
    add_image(badge, icon("lock"), colour).decorative().sized(size / 4, size / 4);
}

// The zero size does not matter, as the grid gives the cell a full place; it serves to push the
// next cell along.
void add_empty_cell(Node& grid) {
    add_rect(grid, {0, 0}).named("empty cell");
}

// The text is 520 wide and runs far over its own cell, so the cells to its left and right should
// be empty. A positive `lowered` moves it down.
Text& add_heading_cell(Node& grid, const std::string& text, float lowered) {
    Node& cell = add_rect(grid, {0, 0}).named("heading cell").node();
    const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                          .colour = Colours::white,
                          .weight = Weight::bold,
                          .character_spacing = UI_layout::main_font_kerning,
                          .shrink_to = 16};
    return add_text(cell, text, style).sized(520, 60).at(0, -lowered);
}

void fill_editor_pop_ups() {
    // The old panel is removed first and then built anew, so the list of saves reflects what has
    // changed.
    set_close_action(CloseAction::rebuild_saves, [](Scroll_pop_ups&) {
        destroy_pop_up(static_cast<int>(PanelSlot::load_save));
        create_load_popup(false, true, 1);
    });
    // After a purchase the pop-up is built again as a refreshed first layer; the number handed to
    // the follow-up is not needed.
    Congratulations::set_follow_up(Congratulations::Unlock::canvas_size,
                                   [](int) { create_canvas_size_popup(1, true); });
    Congratulations::set_follow_up(Congratulations::Unlock::editor_background,
                                   [](int) { create_background_colour_popup(1, true, true); });
    // Camera effects and music shapes share one pop-up, so both unlocks lead back to it.
    for (const auto unlock : {Congratulations::Unlock::camera_effect, Congratulations::Unlock::music_shape}) {
        Congratulations::set_follow_up(unlock, [](int) { create_effects_popup(1, true, true); });
    }
}

} // namespace zuv::POP_UP_generic
