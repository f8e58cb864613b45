/*
 * Shows and hides the editor's five panels, and keeps for each side panel a flag that says the
 * player wants it open. The flag outlasts a temporary hiding: temp_hide_panels leaves it set, and
 * temp_reveal_panels opens the panel by it. The side buttons also add or remove a help column, and
 * in a tutorial they work only at their own stage.
 */
#include "editor/screen/fixed_switch.h"

#include "editor/panels/help_columns.h"
#include "screens/analytics/analytics.h"
#include "state/store/prompts.h"
#include "ui/tutorials/tutorials.h"

namespace zuv {
namespace {

// A panel given as null is skipped here and counts as closed in the check below, so callers need
// no test of their own.
void show(const Ref<Node>& panel, bool shown) {
    if (panel) {
        panel->set_active(shown);
    }
}

bool shown(const Ref<Node>& panel) {
    return panel && panel->active();
}

/// A side panel answers outside a tutorial, or at its own stage, which it moves on.
bool tutorial_lets(int stage) {
    if (!TUTORIALS::tutorial_active) {
        return true;
    }
    if (TUTORIALS::tutorial_create_index != stage) {
        return false;
    }
    // Asking has an effect, as it moves the stage on: ask once for a press, and only when the
    // panel is then flipped.
    TUTORIALS::TUTORIAL_CREATE(stage);
    return true;
}

/// Opens a closed side panel with its help column, or closes an open one and takes the column away; the flag says
/// that the player keeps it open.
void flip_side_panel(const Ref<Node>& panel, bool& kept_open, void (*add_help)(), void (*remove_help)()) {
    // Taken from what is on the screen and not from the old flag, so a panel that is only hidden
    // for a stroke opens at a press.
    kept_open = !shown(panel);
    show(panel, kept_open);
    (kept_open ? add_help : remove_help)();
}

constexpr int palette_stage = 6;
constexpr int menu_stage = 11;

} // namespace

UI_Fixed_Switch_on_off::UI_Fixed_Switch_on_off(Panels panels)
    : EDITOR_main(panels.main),
      EDITOR_back_panel(panels.back),
      EDITOR_top_panel(panels.top),
      EDITOR_left_panel(panels.left),
      EDITOR_right_panel(panels.right) {}

void UI_Fixed_Switch_on_off::on_create() {
    for (const Ref<Node>* panel :
         {&EDITOR_left_panel, &EDITOR_right_panel, &EDITOR_back_panel, &EDITOR_top_panel, &EDITOR_main}) {
        show(*panel, false);
    }
}

// The main panel stands for the whole editor; the other four are not looked at.
bool UI_Fixed_Switch_on_off::editor_on() const {
    return shown(EDITOR_main);
}

void UI_Fixed_Switch_on_off::editor_UI_on() {
    show(EDITOR_back_panel, true);
    show(EDITOR_top_panel, true);
    show(EDITOR_main, true);
}

void UI_Fixed_Switch_on_off::editor_UI_off() {
    for (const Ref<Node>* panel :
         {&EDITOR_left_panel, &EDITOR_right_panel, &EDITOR_back_panel, &EDITOR_top_panel, &EDITOR_main}) {
        show(*panel, false);
    }
    // With both flags cleared, a later temp_reveal_panels does not bring the side panels back.
    editor_left_panel_on = false;
    editor_right_panel_on = false;
    POP_UP_generic::destroy_editor_pallette_text();
    POP_UP_generic::destroy_editor_menu_text();
}

void UI_Fixed_Switch_on_off::editor_left_on_off() {
    if (tutorial_lets(palette_stage)) {
        flip_side_panel(EDITOR_left_panel, editor_left_panel_on, POP_UP_generic::create_editor_pallette_text,
                        POP_UP_generic::destroy_editor_pallette_text);
    }
    // Sent for every press, also for one that the tutorial turned down.
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_pencil);
}

void UI_Fixed_Switch_on_off::editor_right_on_off() {
    if (tutorial_lets(menu_stage)) {
        flip_side_panel(EDITOR_right_panel, editor_right_panel_on, POP_UP_generic::create_editor_menu_text,
                        POP_UP_generic::destroy_editor_menu_text);
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_options);
}

// Clears the flags as well, unlike temp_hide_panels, so the end of a stroke does not open the
// panels again.
void UI_Fixed_Switch_on_off::close_both_menus_for_tutorial() {
    show(EDITOR_left_panel, false);
    show(EDITOR_right_panel, false);
    editor_left_panel_on = false;
    editor_right_panel_on = false;
    POP_UP_generic::destroy_editor_pallette_text();
    POP_UP_generic::destroy_editor_menu_text();
}

void UI_Fixed_Switch_on_off::temp_hide_panels() {
    if (editor_left_panel_on) {
        show(EDITOR_left_panel, false);
    }
    if (editor_right_panel_on) {
        show(EDITOR_right_panel, false);
    }
    // temp_reveal_panels does not bring the help columns back; they are made again when a button
    // next opens the panel.
    POP_UP_generic::destroy_editor_pallette_text();
    POP_UP_generic::destroy_editor_menu_text();
}

void UI_Fixed_Switch_on_off::temp_reveal_panels() {
    // A panel already on the screen stays there even if its flag is not set.
    show(EDITOR_left_panel, editor_left_panel_on || shown(EDITOR_left_panel));
    show(EDITOR_right_panel, editor_right_panel_on || shown(EDITOR_right_panel));
}

} // namespace zuv
