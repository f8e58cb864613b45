/*
 * Builds the column of editor menu buttons and runs their actions. One index ties together a
 * button's place in the column, its row in editor_menu_buttons and its entry in actions, so a
 * change of order must be made in both tables, and editor_menu_save must follow the save entry.
 * The built buttons go through press_editor_menu, which applies the tutorial's limits before it
 * looks up an action.
 */
#include "editor/panels/editor_menu.h"

#include "editor/level_model.h"
#include "editor/level_options.h"
#include "editor/panels/panel_parents.h"
#include "editor/panels/panel_sizes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "popups/editor/backgrounds_popup.h"
#include "popups/editor/canvas_size_popup.h"
#include "popups/editor/effects_popup.h"
#include "popups/editor/slots_popup.h"
#include "popups/questions/questions.h"
#include "state/store/prompts.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

namespace zuv::POP_UP_generic {
namespace {

constexpr int save_stage = 12;
constexpr float turn_step = 11.25F;

/// The menu's actions, by index.
const std::array<std::function<void()>, editor_menu_count>& actions() {
    // A list shorter than editor_menu_count still compiles: the missing entries are empty
    // functions, which throw std::bad_function_call when pressed. The table is built on the first
    // call and then kept.
    static const std::array<std::function<void()>, editor_menu_count> table{
        [] { LevelEditorLevelGenerator::new_level(); },
        [] { create_load_popup(true, false, 0); },
        [] { create_load_popup(false, false, 0); },
        [] { LevelEditorLevelGenerator::RotateWorld(1, turn_step); },
        [] { LevelEditorLevelGenerator::RotateWorld(-1, turn_step); },
        [] { create_background_colour_popup(0, false, false); },
        [] { create_effects_popup(0, false, false); },
        [] { create_canvas_size_popup(0, false); },
        [] { questions("", Text_Data::QUESTION_create_tutorial, QuestionType::start_create_tutorial); },
    };
    return table;
}

} // namespace

const std::array<EditorMenuButton, editor_menu_count>& editor_menu_buttons() {
    // The help texts are pointed at, not copied, so a help column shows what the string holds when
    // the column is built. A row left out would have a null pointer here, which the help column
    // dereferences.
    static const std::array<EditorMenuButton, editor_menu_count> table{{
        {"note_add", &Text_Data::EDITOR_new, "new"},
        {"folder_open", &Text_Data::EDITOR_load, "load"},
        {"save", &Text_Data::EDITOR_save, "save"},
        {"rotate_left", &Text_Data::EDITOR_rotate_left, "rotate left"},
        {"rotate_right", &Text_Data::EDITOR_rotate_right, "rotate right"},
        {"wallpaper", &Text_Data::EDITOR_select_background, "background"},
        {"auto_awesome", &Text_Data::EDITOR_select_effects, "effects"},
        {"aspect_ratio", &Text_Data::EDITOR_select_canvas_size, "canvas size"},
        {"help_outline", &Text_Data::EDITOR_tutorial, "tutorial"},
    }};
    return table;
}

void press_editor_menu(int index) {
    if (index < 0 || index >= editor_menu_count) {
        return;
    }
    // The tutorial branch returns in every case, so no press reaches the general lookup below
    // while it runs. At stage 12 index 2 passes: the tutorial is called first, then the save
    // pop-up opens.
    if (TUTORIALS::tutorial_active) {
        if (index == editor_menu_save && TUTORIALS::tutorial_create_index == save_stage) {
            TUTORIALS::TUTORIAL_CREATE(save_stage);
            actions()[editor_menu_save]();
        }
        return;
    }
    actions().at(static_cast<std::size_t>(index))();
}

void create_editor_menu_buttons() {
    using namespace editor_sizes;
    Node* parent = editor_parents::menu_panel.get();
    if (!parent) {
        return;
    }
    // With nine buttons the box is 50 + 2 * 10 = 70 wide and 50 * 9 + 2 * 10 = 470 high. The help
    // column computes its height by the same sum, which keeps its rows level with the buttons. The
    // negative x moves the box inwards from the right edge.
    Image& container = add_image(*parent, shapes::rounded_box(16), Colours::background)
                           .sized(menu_cell + 2 * column_padding, menu_cell * editor_menu_count + 2 * column_padding)
                           .at(-column_x, 0)
                           .named("editor menu");
    auto& grid = container.node().add<GridLayout>();
    grid.cell = {menu_button, menu_cell};
    grid.padding = {column_padding, column_padding, column_padding, column_padding};
    for (int index = 0; index < editor_menu_count; ++index) {
        const EditorMenuButton& entry = editor_menu_buttons()[static_cast<std::size_t>(index)];
        Node& cell = add_rect(container.node()).node();
        Image& face = add_image(cell, shapes::circle(), Colours::menu_green).sized(menu_button, menu_button);
        add_image(face.node(), icon(entry.icon), Colours::background).decorative().sized(30, 30);
        // The index is captured by value, because the loop's variable is gone by the time of a
        // press.
        make_button(face, std::string(entry.name)).does([index] { press_editor_menu(index); });
    }
}

} // namespace zuv::POP_UP_generic
