/*
 * Builds the palette and turns presses into the kind being painted. An unlocked slot is a toggle
 * whose changed signal leads to choose_slot, and a locked one is a button that leads to
 * offer_slot; press_palette_slot takes the same two ways for the keys. palette_colour_selected is
 * not reset by a build, so the choice outlasts the widgets. The coin counter stands outside the
 * palette's box and follows the level model frame by frame.
 */
#include "editor/panels/palette.h"

#include "editor/level_model.h"
#include "editor/panels/palette_slots.h"
#include "editor/panels/panel_parents.h"
#include "editor/panels/panel_sizes.h"
#include "editor/screen/change_toggle_selection.h"
#include "editor/screen/color_toggle.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/prompts.h"
#include "state/store/unlocks.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>

namespace zuv::POP_UP_generic {
namespace {

using namespace editor_sizes;
namespace slots = palette_slots;

constexpr int choose_coin_stage = 7;

// After a build each slot has an entry in just one of these two arrays, the toggle if it is
// unlocked and the button if it is locked. press_palette_slot tells the two cases apart by this.
std::array<Ref<Toggle>, slots::slot_count> pallete_block_type_buttons;
std::array<Ref<Button>, slots::slot_count> locked_buttons;
Ref<Text> this_num_coins_left;

Colour slot_colour(int slot) {
    return Colours::UI_editor_palette_.at(static_cast<std::size_t>(slot));
}

// Read while the palette is built, so a slot unlocked later keeps its lock until
// create_palette_buttons runs again. Any stored value but 1 counts as locked.
bool unlocked(int slot) {
    return SaveDataManager::palette_unlocked_int.at(static_cast<std::size_t>(slot)) == 1;
}

/// Runs on every change of the toggle, on or off; the group switches the old one off first, so the last call is the
/// slot just chosen.
void choose_slot(int slot) {
    if (auto* colours = ColorToggle::Instance()) {
        colours->OnToggle(static_cast<int>(slots::kind_of(slot)));
    }
    if (slot == slots::eraser_slot) {
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_eraser);
    }
    // Going from slot 0 to slot 3 runs this with 0 and then with 3, so the value left standing is
    // 3.
    palette_colour_selected = slot;
    // Only the coin slot at stage 7 counts for the tutorial; other choices leave it alone. The
    // count of drawn segments is zeroed after the tutorial's call, so that nothing drawn before
    // carries over.
    if (TUTORIALS::tutorial_active && TUTORIALS::tutorial_create_index == choose_coin_stage &&
        slot == slots::coin_slot) {
        if (auto* colours = ColorToggle::Instance()) {
            colours->OnToggle(static_cast<int>(CELL_ID::COIN));
        }
        TUTORIALS::TUTORIAL_CREATE(choose_coin_stage);
        TUTORIALS::num_segments_drawn = 0;
    }
}

// Both the pointer and the keys come here, so this one test keeps sales out of the tutorial for
// both. The pressed node gives the pop-up its place on the screen, and the slot is also the index
// of its cost.
void offer_slot(int slot, const Node& pressed) {
    if (TUTORIALS::tutorial_active) {
        return;
    }
    const Vec2 place = screen_position(pressed);
    create_confirm_purchase_popup(static_cast<int>(PurchaseType::special_platform), slot, 0,
                                  RemoteVariables::SPECIAL_PLATFORMS_COSTS.at(static_cast<std::size_t>(slot)), 0,
                                  place.x, place.y, MENUS::current_menu_sub);
}

void add_unlocked_slot(Node& cell, ToggleGroup& group, int slot) {
    const bool eraser = slot == slots::eraser_slot;
    Image& face = add_image(cell, eraser ? icon("backspace") : shapes::rounded_box(12),
                            eraser ? Colour(Colours::white) : slot_colour(slot))
                      .sized(palette_slot, palette_slot);
    Toggle& toggle = face.node().add<Toggle>();
    toggle.named(fmt::format("slot {}", slot));
    Image& mark = add_image(face.node(), shapes::rounded_outline(16, 4), Colours::white)
                      .decorative()
                      .sized(palette_cell - 2, palette_cell - 2);
    // The outline is 70 - 2 = 68 wide around a face of 60, so it stands out by 4 on each side. The
    // toggle joins its group before it may be switched on below.
    toggle.marked_by(mark.node()).within(group);
    face.node()
        .add<change_toggle_selection>(change_toggle_selection::Selection::palette_colour, toggle, face)
        .set_up(slot);
    pallete_block_type_buttons.at(static_cast<std::size_t>(slot)) = &toggle;
    // Switched on before the action is attached, so that building chooses nothing.
    if (slot == palette_colour_selected) {
        toggle.set_on(true);
    }
    // Connected last on purpose; the kind of a slot that was switched on above is passed on at the
    // end of create_palette_buttons instead.
    toggle.changed.connect(toggle, [slot](bool) { choose_slot(slot); });
}

void add_locked_slot(Node& cell, int slot) {
    const Colour colour = slot_colour(slot);
    Image& face = add_image(cell, shapes::rounded_box(12), colour.with_alpha(0.35F)).sized(palette_slot, palette_slot);
    add_image(face.node(), icon("lock"), colour).decorative().sized(34, 34);
    Button& button = make_button(face, fmt::format("slot {}", slot));
    // The node is captured by reference. It is the one the button is built on, so it is there
    // whenever the button can be pressed.
    button.does([slot, &node = face.node()] { offer_slot(slot, node); });
    locked_buttons.at(static_cast<std::size_t>(slot)) = &button;
}

/// The counter follows the model, whatever changed the coins: a stroke, an undo, a load or a new level.
class coins_left_counter final : public Component {
public:
    // Asking on every frame costs little, as update_coins_left sets the text only when the number
    // differs.
    void on_frame() override { update_coins_left(LevelEditorLevelGenerator::coins_left()); }
};

void create_counter(Node& parent) {
    // The counter hangs on the left parent and not in the palette's box, so it outlasts a rebuild
    // of the palette and must not be made twice.
    if (this_num_coins_left) {
        return;
    }
    // The height is 70 * 5 + 2 * 10 + 60 / 2 = 400. The palette's box is 720 high about the
    // middle, so its top is at 360, and the coin's lower edge at 370 clears it by 10. The 5 is
    // half the number of slots and must change with it.
    Image& coin = add_image(parent, shapes::circle(), Colours::coin_colour)
                      .decorative()
                      .sized(palette_slot, palette_slot)
                      .at(column_x, palette_cell * 5 + 2 * column_padding + palette_slot / 2)
                      .named("coins left");
    // The first text stands only until the counter's first frame, which puts in the model's
    // number.
    Text& count = add_text(coin.node(), "20",
                           {.size = 25,
                            .colour = Colours::background,
                            .weight = Weight::bold,
                            .character_spacing = UI_layout::main_font_kerning,
                            .wrap = false})
                      .sized(100, 100);
    this_num_coins_left = &count;
    count.node().add<coins_left_counter>();
}

} // namespace

void create_palette_buttons() {
    Node* parent = editor_parents::editor_left_menu_parent.get();
    Node* panel = editor_parents::palette_panel.get();
    if (!parent || !panel) {
        return;
    }
    Image& container =
        add_image(*panel, shapes::rounded_box(16), Colours::background)
            .sized(palette_cell + 2 * column_padding, palette_cell * slots::slot_count + 2 * column_padding)
            .at(column_x, 0)
            .named("palette");
    register_panel(PanelSlot::palette, container.node());
    auto& grid = container.node().add<GridLayout>();
    grid.cell = {palette_cell, palette_cell};
    grid.padding = {column_padding, column_padding, column_padding, column_padding};
    auto& group = container.node().add<ToggleGroup>();
    // Both arrays are emptied before the loop. A slot bought since the last build moves from one
    // to the other, and its old entry would otherwise stay behind.
    pallete_block_type_buttons = {};
    locked_buttons = {};
    for (int slot = 0; slot < slots::slot_count; ++slot) {
        Node& cell = add_rect(container.node()).node();
        if (unlocked(slot)) {
            add_unlocked_slot(cell, group, slot);
        } else {
            add_locked_slot(cell, slot);
        }
    }
    create_counter(*parent);
    // The slot shown chosen is the kind painted, though the palette be closed: a slot bought through its key is built
    // chosen before its panel ever shows it.
    if (palette_toggle(palette_colour_selected) != nullptr) {
        // add_unlocked_slot switched the chosen toggle on silently, so the painter is told here.
        // If the chosen slot is locked, palette_toggle gives null and the painter keeps its kind.
        if (auto* colours = ColorToggle::Instance()) {
            colours->OnToggle(static_cast<int>(slots::kind_of(palette_colour_selected)));
        }
    }
}

void update_coins_left(int coins_left) {
    // Does nothing before the counter is built.
    if (this_num_coins_left && this_num_coins_left->text() != std::to_string(coins_left)) {
        this_num_coins_left->set_text(std::to_string(coins_left));
    }
}

Toggle* palette_toggle(int slot) {
    // The range is tested before the cast, since a negative slot would become a huge index and
    // at() would throw. Out of range gives null, just as a locked slot does.
    return slot >= 0 && slot < slots::slot_count ? pallete_block_type_buttons.at(static_cast<std::size_t>(slot)).get()
                                                 : nullptr;
}

void press_palette_slot(int slot) {
    if (slot < 0 || slot >= slots::slot_count) {
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (Toggle* toggle = pallete_block_type_buttons.at(at).get()) {
        // The tutorial's limits are those a pointer meets: the palette must be open and the slot allowed at this stage.
        if (!TUTORIALS::tutorial_active ||
            (toggle->node().active_in_hierarchy() && change_toggle_selection::tutorial_allows_slot(slot))) {
            // Switching the toggle on is enough: its changed signal runs choose_slot, as for a
            // pointer's press.
            toggle->set_on(true);
        }
    } else if (Button* locked = locked_buttons.at(at).get()) {
        // No test for the tutorial is needed here, because offer_slot makes it. Before the palette
        // is built both entries are null and the press does nothing.
        offer_slot(slot, locked->node());
    }
}

} // namespace zuv::POP_UP_generic
