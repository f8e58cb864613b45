/*
 * Shows the canvas sizes side by side, each as a face with a ring that hints at its extent.
 * Opening the pop-up stores the content node and toggle group, and the button builder fills them.
 * Owned sizes become toggles that save the choice and resize the editor's web; locked ones open
 * the purchase pop-up. A size's number is its place in the table, and the same number indexes the
 * unlocks and goes to the purchase and the web.
 */
#include "popups/editor/canvas_size_popup.h"

#include "editor/screen/canvas_web.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "popups/editor/editor_choices.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/store/unlocks.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>

namespace zuv::POP_UP_generic {
namespace {

constexpr float face_size = 140;
// The step from one face's centre to the next: 180 leaves a gap of 40 between faces 140 wide.
constexpr float across = 180;
constexpr float row_y = 20;

// Label and price refer to the shared tables instead of copying them, so a price that changes
// after start-up is the one charged.
struct CanvasSize {
    const std::string& label;
    /// The width of the disc that the picture shows, as a share of the face.
    float picture_share;
    /// Its price while locked; none for the small one, which is always owned.
    const int* cost;
};

// The order must match the size numbers 0 to 2. Only an entry that is always owned may go without
// a price, because a press on a locked size reads the price through the pointer.
const std::array<CanvasSize, canvas_size_count> canvas_sizes{{
    {Text_Data::EDITOR_canvas_small, 0.35F, nullptr},
    {Text_Data::EDITOR_canvas_medium, 0.55F, &RemoteVariables::CANVAS_SIZE_MEDIUM_COST},
    {Text_Data::EDITOR_canvas_large, 0.8F, &RemoteVariables::CANVAS_SIZE_LARGE_COST},
}};

Ref<Node> newContent;
Ref<ToggleGroup> t_group;

// Size 0 is answered without reading the unlock table; the others need an entry of exactly 1.
bool owned(int size) {
    return size == 0 || SaveDataManager::canvas_unlocked_int[static_cast<std::size_t>(size)] == 1;
}

// Centred 30 beyond the face's edge, at -100. The text is 170 wide, 10 less than the step between
// faces, so neighbouring captions do not touch; a long label shrinks instead of wrapping.
void add_caption(Node& face, const std::string& label, Colour colour) {
    const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                          .colour = colour,
                          .weight = Weight::bold,
                          .character_spacing = UI_layout::main_font_kerning,
                          .wrap = false,
                          .shrink_to = 16};
    add_text(face, label, style).sized(across - 10, 44).at(0, -face_size / 2 - 30);
}

void choose(int size) {
    canvas_size_selected = size;
    spdlog::info("changing canvas size from 2");
    // The choice is already saved at this point, so a missing web only means that nothing is
    // resized now.
    if (auto* web = Editor_web_manager::find()) {
        web->change_canvas_size(size);
    }
}

} // namespace

void create_canvas_size_popup(int pop_up_layer, bool refreshing) {
    const PopUp pop_up = open_option_panel(POPUP_TYPE::EDITOR_canvas_size, Text_Data::EDITOR_select_canvas_size,
                                           pop_up_layer, refreshing);
    register_panel(PanelSlot::canvas_size, pop_up.panel);
    // Wide enough for three steps, 540 in all, with 80 of extra height for the captions.
    Rect& content = add_rect(pop_up.panel, {3 * across, face_size + 80}).at(0, row_y).named("canvas sizes");
    newContent = &content.node();
    t_group = &content.node().add<ToggleGroup>();
    create_canvas_size_buttons();
}

void create_canvas_size_buttons() {
    // Both handles come from the opening function; without them there is nowhere to build.
    if (!newContent || !t_group) {
        return;
    }
    for (int size = 0; size < canvas_size_count; ++size) {
        const CanvasSize& item = canvas_sizes[static_cast<std::size_t>(size)];
        const bool mine = owned(size);
        // Subtracting 1 centres the row: the sizes stand at -180, 0 and 180.
        Image& face = add_image(*newContent, shapes::rounded_box(face_size / 5),
                                mine ? Colours::background_light : Colours::background_darker)
                          .sized(face_size, face_size)
                          .at(static_cast<float>(size - 1) * across, 20)
                          .named(fmt::format("canvas {}", size));
        add_caption(face.node(), item.label, mine ? Colours::menu_green : Colours::default_button_light);
        // A locked face gets a button and no toggle, and the loop moves on, so it never joins the
        // group and cannot be chosen before it is bought.
        if (!mine) {
            add_padlock(face.node(), face_size, Colours::default_button_light);
            // The share scales the ring with the face: 0.35, 0.55 and 0.8 of 140 give rings 49, 77
            // and 112 wide.
            add_image(face.node(), shapes::ring(0.1F), Colours::default_button)
                .decorative()
                .sized(face_size * item.picture_share, face_size * item.picture_share);
            Ref<Node> pressed = &face.node();
            make_button(face, fmt::format("locked canvas {}", size)).does([size, pressed] {
                const Vec2 at = pressed ? screen_position(*pressed) : Vec2{};
                // The price is read at the press, not when the face was built. Size 0 never gets
                // here because it is always owned, so the pointer is not null.
                create_confirm_purchase_popup(static_cast<int>(PurchaseType::canvas_size), size, 0,
                                              *canvas_sizes[static_cast<std::size_t>(size)].cost, 0, at.x, at.y,
                                              MENUS::current_menu_sub);
            });
            continue;
        }
        add_image(face.node(), shapes::ring(0.1F), Colours::menu_green)
            .decorative()
            .sized(face_size * item.picture_share, face_size * item.picture_share);
        Toggle& toggle =
            make_selection_toggle(face.node(), face_size, change_toggle_selection::Selection::canvas_size, size)
                .within(*t_group);
        // Set before connecting, so building the row does not trigger a resize. Later, going from
        // medium to large calls choose(1) and then choose(2), which leaves 2 as the saved size.
        toggle.set_on(size == canvas_size_selected);
        // The group turns the size left off first, so the size left chosen is the new one.
        toggle.changed.connect(toggle, [size](bool) { choose(size); });
    }
}

} // namespace zuv::POP_UP_generic
