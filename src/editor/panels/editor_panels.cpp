#include "editor/panels/editor_panels.h"

#include "editor/level_model.h"
#include "editor/painting/interaction_manager.h"
#include "editor/panels/editor_keys.h"
#include "editor/panels/editor_menu.h"
#include "editor/panels/palette.h"
#include "editor/panels/panel_parents.h"
#include "editor/panels/panel_sizes.h"
#include "editor/panels/top_panel.h"
#include "editor/screen/color_toggle.h"
#include "editor/screen/fixed_switch.h"
#include "editor/screen/level_editor.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "popups/purchases/purchase_execution.h"
#include "state/store/unlocks.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/unlock_celebration.h"

namespace zuv {
namespace {

using namespace editor_sizes;
namespace parents = POP_UP_generic::editor_parents;

/// The corners' buttons stand this far in from the top and bottom edges, and from the sides.
constexpr float corner_in = 80;
constexpr float corner_side_in = 60;
constexpr float corner_button = 76;
constexpr float balances_height = 130;

/// Undo can be pressed exactly while there is something to undo, and its arrow fades meanwhile.
class undo_button final : public Component {
public:
    undo_button(Button& button, Image& arrow) : button_(&button), arrow_(&arrow) {}
    void on_frame() override {
        const bool can_undo = LevelEditorLevelGenerator::can_undo();
        button_->set_interactable(can_undo);
        arrow_->colour = Colour(Colours::white).with_alpha(can_undo ? 1 : 0.35F);
    }

private:
    Ref<Button> button_;
    Ref<Image> arrow_;
};

/// A round button in a corner of the screen, `corner` in fractions of its size, moved in by `offset`.
Button& corner_button_at(Node& parent, Vec2 corner, Vec2 offset, std::string_view symbol, std::string name) {
    Image& face = add_image(parent, shapes::circle(), Colours::default_button)
                      .sized(corner_button, corner_button)
                      .anchored(corner, offset);
    add_image(face.node(), icon(symbol), Colours::white).decorative().sized(44, 44);
    return make_button(face, std::move(name));
}

Node& edge(Node& editor, float side, std::string name) {
    return add_rect(editor, {0, 0}).anchored({side, 0.5F}).named(std::move(name)).node();
}

} // namespace

void build_editor_panels(Node& canvas) {
    Node& editor = add_rect(canvas).stretched().named("Editor").node();
    auto& screen = editor.add<LevelEditor>();
    editor.add<ColorToggle>();
    Node& left = edge(editor, 0, "editor left");
    Node& right = edge(editor, 1, "editor right");
    parents::editor_left_menu_parent = &left;
    parents::editor_right_menu_parent = &right;
    parents::palette_panel = &add_rect(left, {0, 0}).named("palette panel").node();
    parents::menu_panel = &add_rect(right, {0, 0}).named("menu panel").node();
    // In the page title's place, above the disc's start arrow.
    constexpr float top_panel_below_top =
        UI_layout::canvas_height / 2 - UI_layout::editor_top_buttons_y(UI_layout::canvas_height);
    Node& top = add_rect(editor, {0, 0}).anchored({0.5F, 1}, {0, -top_panel_below_top}).named("editor top").node();
    parents::editor_top_panel = &top;

    Node& back = add_rect(editor).stretched().named("editor back").node();
    auto& switches =
        editor.add<UI_Fixed_Switch_on_off>(UI_Fixed_Switch_on_off::Panels{.main = &editor,
                                                                          .back = &back,
                                                                          .top = &top,
                                                                          .left = parents::palette_panel.get(),
                                                                          .right = parents::menu_panel.get()});
    Ref<UI_Fixed_Switch_on_off> board = &switches;
    corner_button_at(back, {0, 1}, {corner_side_in, -corner_in}, "edit", "pencil").does([board] {
        if (board) {
            board->editor_left_on_off();
        }
    });
    // Below the balances, which a purchase brings in over the corner.
    corner_button_at(back, {1, 1}, {-corner_side_in, -corner_in - balances_height}, "tune", "menu").does([board] {
        if (board) {
            board->editor_right_on_off();
        }
    });
    Button& undo = corner_button_at(back, {0, 0}, {corner_side_in, corner_in}, "undo", "undo");
    undo.does(LevelEditorLevelGenerator::OnUndoClicked);
    undo.node().add<undo_button>(undo, *undo.node().child(0)->get<Image>());
    corner_button_at(back, {1, 0}, {-corner_side_in, corner_in}, "pan_tool", "pan").does([] {
        if (auto* painting = LevelEditorInteractionManager::find()) {
            painting->ChangeToPanState();
        }
    });

    // The slot chosen before a test play is still shown chosen when the menus are built again, and the painter lays it.
    POP_UP_generic::create_palette_buttons();
    POP_UP_generic::create_editor_menu_buttons();
    POP_UP_generic::create_editor_top_panel(screen);
    SaveDataManager::unlock_editor_background(0);
    // A palette slot bought here is built into the palette once its celebration ends.
    Congratulations::set_follow_up(Congratulations::Unlock::palette_cell,
                                   [](int /*slot*/) { POP_UP_generic::create_palette_buttons(); });
    editor.add<editor_keys>();
    // Hidden until the menu camera arrives at the create wheel.
    switches.editor_UI_off();
}

} // namespace zuv
