/*
 * Shows the player's level slots as a scrolling grid, to load a level from or to save the edited
 * one to. create_load_popup records the mode, opens the frame and makes one button for each slot,
 * reading the slot's content afresh into `levelEntries` as it goes. A press in load mode goes
 * through load_from, which closes the list only when the level loads. A press in save mode
 * remembers the slot and opens the name entry. Both keep the scroll position for the next opening.
 */
#include "popups/editor/slots_popup.h"

#include "editor/level_options.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "popups/editor/editor_choices.h"
#include "popups/text_entry/text_entry.h"
#include "screens/analytics/analytics.h"
#include "state/store/editor_slots.h"
#include "state/store/prompts.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

namespace zuv::POP_UP_generic {
namespace {

constexpr float slot_size = 120;
/// The create tutorial's stage at which a slot is chosen for the first save.
constexpr int tutorial_slot_stage = 13;

Ref<ScrollView> slot_list;
// The panel's animator, kept so that OnButtonClickedLoad can start the closing transition without
// being handed the pop-up.
Ref<Scroll_pop_ups> slots_panel;

void keep_scroll() {
    if (slot_list) {
        last_scroll_pos_saves = slot_list->position();
    }
}

/// How a slot shows, by whether it holds a level.
struct SlotLook {
    Colour colour;
    Picture face;
};

// A held slot is a filled box and an empty one an outline 6 thick. Both have a corner radius of
// 120 / 5 = 24, so the two kinds line up in the grid.
SlotLook look_of(bool held) {
    if (held) {
        return {Colours::menu_green, shapes::rounded_box(slot_size / 5)};
    }
    return {Colours::default_button, shapes::rounded_outline(slot_size / 5, 6)};
}

void load_from(int slot) {
    // The entry is tested first, so an empty slot never reaches the loader. If the load fails, the
    // list stays open and no event is sent.
    if (!levelEntries[static_cast<std::size_t>(slot)] || !OnButtonClickedLoad(slot)) {
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_load);
    close_select_current();
    keep_scroll();
}

// Outside a tutorial any slot can be saved to. During one, a press counts only at stage 13, where
// it also reports that stage to the tutorial; at other stages it does no more than keep the scroll
// position.
void save_to(int slot) {
    if (!TUTORIALS::tutorial_active) {
        OnButtonClickedSave(slot);
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_save);
    } else if (TUTORIALS::tutorial_create_index == tutorial_slot_stage) {
        OnButtonClickedSave(slot);
        TUTORIALS::TUTORIAL_CREATE(tutorial_slot_stage);
    }
    keep_scroll();
}

} // namespace

void create_load_popup(bool load, bool refreshing, int pop_up_layer) {
    // Must be set before the buttons are made below, since each of them reads it to choose its
    // action.
    is_load_on = load;
    const PopUp pop_up =
        open_option_panel(POPUP_TYPE::EDITOR_load_save, load ? Text_Data::EDITOR_load : Text_Data::EDITOR_save,
                          pop_up_layer, refreshing, keep_scroll);
    register_panel(PanelSlot::load_save, pop_up.panel);
    slots_panel = &pop_up.animator;

    // Three cells of 120 with two gaps of 40 make the grid 440 units wide.
    ScrollView& view = BUTTONS::scrolling_canvas(pop_up.panel, {.num_levels_float = GlobalSettings::PLAYER_LEVEL_SLOTS,
                                                                .cell_size = {slot_size, slot_size},
                                                                .spacing = {40, 40},
                                                                .num_columns = 3,
                                                                .scroller_buttons_size_multiplier = 165,
                                                                .scroller_constant = 50,
                                                                .start_corner = 1,
                                                                .y_height = 750});
    view.set_position(last_scroll_pos_saves);
    slot_list = &view;
    Node& container = view.content()->node();
    for (int slot = 0; slot < GlobalSettings::PLAYER_LEVEL_SLOTS; ++slot) {
        create_buttons_load_save_buttons(container, slot, view);
    }
}

// `index` is zero-based and must lie within `levelEntries`, as nothing checks it here. The
// reference `entry` stays bound to the slot's place in that array, so the assignment also
// refreshes what load_from tests later.
Button& create_buttons_load_save_buttons(Node& this_parent, int index, ScrollView& /*scroller*/) {
    auto& entry = levelEntries[static_cast<std::size_t>(index)];
    entry = SaveDataManager::LoadUserLevelFromSlot(index);
    const bool held = entry.has_value();
    const SlotLook look = look_of(held);

    Image& face = add_image(this_parent, look.face, look.colour).sized(slot_size, slot_size);
    const TextStyle number_style{.size = static_cast<float>(UI_layout::fontsize_medium_large_canvas),
                                 .colour = Colours::background,
                                 .weight = Weight::bold,
                                 .character_spacing = UI_layout::main_font_kerning};
    // Both texts are added even for an empty slot, with nothing in them, so that every slot button
    // has the same children. Index 4 shows the number 5 and its button is named "slot 5".
    add_text(face.node(), held ? std::to_string(index + 1) : std::string(), number_style).stretched();
    const TextStyle name_style{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                               .colour = Colours::menu_green,
                               .weight = Weight::bold,
                               .character_spacing = UI_layout::main_font_kerning,
                               .wrap = false,
                               .shrink_to = 12};
    // The face reaches 60 below its centre and this box covers 62 to 98 below, so the name stands
    // just under the face. Its width of 150 fits the 160 from one column to the next, and a longer
    // name shrinks instead of wrapping.
    add_text(face.node(), held ? entry->levelName : std::string(), name_style).sized(150, 36).at(0, -80);

    Button& button = make_button(face, fmt::format("slot {}", index + 1));
    // The mode is fixed when the button is made: changing `is_load_on` later does not alter the
    // buttons already on screen.
    if (is_load_on) {
        button.does([index] { load_from(index); });
    } else {
        button.does([index] { save_to(index); });
    }
    return button;
}

bool OnButtonClickedLoad(int selectedIndex) {
    if (!LevelEditorLevelGenerator::LoadLevelPlayer(selectedIndex)) {
        return false;
    }
    // Reached only after a successful load; a failed one leaves the current name and the panel as
    // they were.
    currentName = LevelEditorLevelGenerator::currentLevelName;
    if (slots_panel) {
        slots_panel->start_close_transition(CloseAction::plain);
    }
    return true;
}

// The slot is stored before the name entry opens, because the entry is given only its kind and not
// the slot. The parameter is spelled differently from `selectedIndex`, so the assignment reaches
// the shared variable and not the parameter itself.
void OnButtonClickedSave(int selectedIndx) {
    selectedIndex = selectedIndx;
    create_add_lv_name_popup(static_cast<int>(TextEntry::save_level), 0);
}

} // namespace zuv::POP_UP_generic
