/*
 * Builds and removes the help texts beside the palette and the menu. Each column has one reference
 * here that is both its handle and the sign that it exists: creating returns early while it is
 * set, destroying clears it, and the two exists functions read it. The rows are taken from the
 * same tables as the slots and buttons, in the same order, so each text stands level with what it
 * explains.
 */
#include "editor/panels/help_columns.h"

#include "editor/panels/editor_menu.h"
#include "editor/panels/palette_slots.h"
#include "editor/panels/panel_parents.h"
#include "editor/panels/panel_sizes.h"
#include "effects/colours/colours.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"

#include <vector>

namespace zuv::POP_UP_generic {
namespace {

using namespace editor_sizes;

Ref<Node> editor_text_left;
Ref<Node> editor_text_right;

/// A column as tall as its panel's, so that the grid sets each row beside its slot or button.
Node& build_column(Node& panel, float x, float cell_height, const std::vector<const std::string*>& rows, Align align) {
    // Ten palette rows give 70 * 10 + 20 = 720 and nine menu rows 50 * 9 + 20 = 470, the heights
    // of the palette's and the menu's own boxes.
    const float height = cell_height * static_cast<float>(rows.size()) + 2 * column_padding;
    Node& column = add_rect(panel, {help_width, height}).at(x, 0).named("help column").node();
    auto& grid = column.add<GridLayout>();
    grid.cell = {help_width, cell_height};
    grid.padding = {0, 0, column_padding, column_padding};
    for (const std::string* row : rows) {
        add_text(column, *row,
                 {.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                  .colour = Colours::white,
                  .weight = Weight::bold,
                  .align = align,
                  .character_spacing = UI_layout::main_font_kerning,
                  .wrap = false,
                  .shrink_to = 14});
    }
    return column;
}

// Takes the reference itself, not a copy, so that the caller's is cleared. A column can then be
// created again straight after. Destroying one that is not there does nothing.
void destroy(Ref<Node>& column) {
    if (column) {
        column->destroy();
    }
    column = nullptr;
}

} // namespace

void create_editor_pallette_text() {
    Node* panel = editor_parents::palette_panel.get();
    if (editor_text_left || !panel) {
        return;
    }
    std::vector<const std::string*> rows;
    for (const palette_slots::Slot& slot : palette_slots::slots()) {
        rows.push_back(slot.help);
    }
    // Beside the palette, with a margin from its edge.
    editor_text_left =
        &build_column(*panel, 2 * column_x + column_padding + help_width / 2, palette_cell, rows, Align::left);
}

void create_editor_menu_text() {
    Node* panel = editor_parents::menu_panel.get();
    if (editor_text_right || !panel) {
        return;
    }
    std::vector<const std::string*> rows;
    for (const EditorMenuButton& button : editor_menu_buttons()) {
        rows.push_back(button.help);
    }
    // The mirror of the palette's column: the middle lies 2 * 50 + 10 + 300 / 2 = 260 in from the
    // edge, so the text runs from 110 to 410. Aligning right puts the ends of the lines next to
    // the buttons.
    editor_text_right =
        &build_column(*panel, -(2 * column_x + column_padding + help_width / 2), menu_cell, rows, Align::right);
}

void destroy_editor_pallette_text() {
    destroy(editor_text_left);
}

void destroy_editor_menu_text() {
    destroy(editor_text_right);
}

bool editor_pallette_text_exists() {
    return static_cast<bool>(editor_text_left);
}

bool editor_menu_text_exists() {
    return static_cast<bool>(editor_text_right);
}

} // namespace zuv::POP_UP_generic
