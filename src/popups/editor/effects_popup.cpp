/*
 * Builds the scrolling list in which a level's camera effect and shape effects are chosen or
 * offered for sale. create_effects_popup opens the frame, registers the panel and stores the list,
 * its content node and a toggle group; create_effects_buttons then walks a table of cells and adds
 * one face, heading or gap for each. An effect whose unlock entry is 1 becomes a toggle that
 * writes its choice into the level and into the selection that the next build reads. A locked one
 * becomes a button that opens the purchase offer. The scroll position is kept on the way out, so
 * that a rebuilt list opens where it stood.
 */
#include "popups/editor/effects_popup.h"

#include "core/level/prices.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "popups/editor/editor_choices.h"
#include "popups/effects/effect_pictures.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/store/unlocks.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <string>

namespace zuv::POP_UP_generic {
namespace {

constexpr float face_size = 100;
constexpr float picture_size = 56;
/// The headings stand at the foot of their rows, near the effects they head.
constexpr float heading_lowered = 40;
/// The shape effect that shows its own colours, so its picture stays white.
constexpr int colourful_shape = 4;

enum class Cell { empty, heading, camera, shape };

/// Row by row: a heading row before the camera effects and before each three shape effects, and an empty row last.
constexpr std::array<Cell, num_effects_buttons> effects_cells{
    Cell::empty,   Cell::heading, Cell::empty,   Cell::camera, Cell::camera, Cell::camera, Cell::camera, Cell::camera,
    Cell::camera,  Cell::empty,   Cell::heading, Cell::empty,  Cell::shape,  Cell::shape,  Cell::shape,  Cell::empty,
    Cell::heading, Cell::empty,   Cell::shape,   Cell::shape,  Cell::shape,  Cell::empty,  Cell::empty,  Cell::empty,
};

// Set by create_effects_popup before any cell is added. They are tested before use, as the
// functions below can run while no list is up.
Ref<ScrollView> effects_button_container;
Ref<Node> effects_empty;
Ref<ToggleGroup> t_group_effects_cam;

// Runs from the panel's `on_close` and after a locked effect is pressed. With no list up, the last
// kept position stands.
void keep_scroll() {
    if (effects_button_container) {
        last_scroll_pos_effects = effects_button_container->position();
    }
}

// True only for an entry that is exactly 1. An index outside the table counts as not set, so an
// effect the unlock table does not cover shows as locked instead of being read past the end.
template <std::size_t N>
bool is_set(const std::array<int, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N && table[static_cast<std::size_t>(index)] == 1;
}

// A negative index becomes a huge unsigned number in the cast, so the one comparison turns away
// both ends. The result is then an empty caption.
template <std::size_t N>
std::string name_of(const std::array<std::string, N>& names, int index) {
    const auto at = static_cast<std::size_t>(index);
    return at < names.size() ? names[at] : std::string();
}

/// One effect of either kind, by what differs between the two.
struct Kind {
    bool camera;
    std::string_view (*picture)(int item);
    // A reference to the text table, not a copy, so a Kind shows the names the table holds when
    // the list is built.
    const decltype(Text_Data::EDITOR_select_effects_cameras)& names;
    PurchaseType purchase;
    int (*cost)(int index);
    const char* log;
};

// The node's name tells kind and state apart, such as "camera 3" or "locked shape 2"; add_locked
// gives the same name to its button.
Node& add_face(Node& grid, const Kind& kind, int effect, bool mine) {
    const std::string name = fmt::format("{}{} {}", mine ? "" : "locked ", kind.camera ? "camera" : "shape", effect);
    Node& face = add_item_face(grid, face_size, mine ? Colours::background_light : Colours::background_darker, name);
    // White needs all three conditions: a shape, number 4, and owned. Camera effect 4 stays green,
    // and a locked shape 4 is greyed like the other locked items.
    const Colour tint = !kind.camera && effect == colourful_shape && mine ? Colours::white : Colours::menu_green;
    add_image(face, icon(kind.picture(effect)), mine ? tint : Colours::default_button_light)
        .decorative()
        .sized(picture_size, picture_size);
    create_button_text(effect, face, name_of(kind.names, effect))
        .coloured(mine ? Colours::menu_green : Colours::default_button_light);
    return face;
}

void add_locked(Node& grid, const Kind& kind, int effect) {
    Node& face = add_face(grid, kind, effect, false);
    add_padlock(face, face_size, Colours::default_button_light);
    // `kind` is captured by reference and read when the button is pressed, long after this call.
    // Whatever is passed must outlive the button, as the two constants at namespace scope do; a
    // temporary Kind would dangle.
    make_button(*face.get<Image>(), face.name()).does([&kind, effect] {
        const IVec2 screen = platform().screen_size();
        create_confirm_purchase_popup(static_cast<int>(kind.purchase), effect, 0, kind.cost(effect), 0,
                                      static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2,
                                      MENUS::current_menu_sub);
        keep_scroll();
        spdlog::info("{}{}", kind.log, effect);
    });
}

void add_camera(Node& grid, const Kind& kind, int effect) {
    // Effect 0 counts as owned whatever the unlock table says, so there is always one camera
    // effect to fall back on.
    if (!is_set(SaveDataManager::cam_effects_unlocked_int, effect) && effect != 0) {
        add_locked(grid, kind, effect);
        return;
    }
    Toggle& toggle = make_selection_toggle(add_face(grid, kind, effect, true), face_size,
                                           change_toggle_selection::Selection::effects_camera, effect);
    toggle.within(*t_group_effects_cam);
    // The starting state is set before the handler is connected, so that opening the list does not
    // write the choice back into the level.
    toggle.set_on(effect == cam_effects_selected);
    toggle.changed.connect(toggle, [effect](bool on) {
        // Choosing another camera effect also switches the old one off. That change is ignored,
        // and the one switched on does the writing.
        if (on) {
            select_camera_effects(effect);
            cam_effects_selected = effect;
        }
    });
}

void add_shape(Node& grid, const Kind& kind, int effect) {
    if (!is_set(SaveDataManager::shape_effects_unlocked_int, effect)) {
        add_locked(grid, kind, effect);
        return;
    }
    // Each shape effect is switched on by its purchase itself.
    Toggle& toggle = make_selection_toggle(add_face(grid, kind, effect, true), face_size, std::nullopt, effect);
    toggle.set_on(is_set(shapes_effects_selected, effect));
    // Each shape effect goes on and off by itself.
    toggle.changed.connect(toggle, [effect](bool on) {
        // Both directions are written: the level gets the new state first, then the table from
        // which the next build sets its toggles.
        select_music_shape_effects(effect, on ? 1 : 0);
        shapes_effects_selected[static_cast<std::size_t>(effect)] = on ? 1 : 0;
    });
}

// The values follow the order of Kind's fields. These two stay at namespace scope because the
// locked buttons keep references to them.
const Kind camera_kind{true,
                       camera_effect_picture,
                       Text_Data::EDITOR_select_effects_cameras,
                       PurchaseType::camera_effect,
                       GlobalSettings::get_cam_effects_cost,
                       "camera effects INDEX = "};
const Kind shape_kind{false,
                      firework_picture,
                      Text_Data::EDITOR_select_effects_fireworks,
                      PurchaseType::shape_effect,
                      GlobalSettings::get_shape_effects_cost,
                      "shape effects INDEX = "};

} // namespace

void create_effects_popup(int pop_up_layer, bool refreshing, bool /*previous_scroll_pos*/) {
    const PopUp pop_up = open_option_panel(POPUP_TYPE::EDITOR_effects, Text_Data::EDITOR_select_effects, pop_up_layer,
                                           refreshing, keep_scroll);
    // Either kind of purchase rebuilds it.
    register_panel(PanelSlot::camera_effects, pop_up.panel);
    register_panel(PanelSlot::shape_effects, pop_up.panel);
    ScrollView& view = add_option_list(pop_up.panel, num_effects_buttons, last_scroll_pos_effects);
    effects_button_container = &view;
    effects_empty = &view.content()->node();
    // The group sits on the content node and must exist before the buttons are made, since
    // add_camera dereferences it for each owned camera effect.
    t_group_effects_cam = &effects_empty->add<ToggleGroup>();
    create_effects_buttons();
}

// Appends to the content node and clears nothing, so it expects a freshly built list; a second
// call on the same one would add the 24 cells again.
void create_effects_buttons() {
    if (!effects_empty || !t_group_effects_cam) {
        return;
    }
    Node& grid = *effects_empty;
    // Each counter moves only on cells of its own sort. The table's cell 16 is thus heading 2, and
    // cell 18 is shape 3, the first one under that heading.
    std::size_t heading = 0;
    int camera_button = 0;
    int shape = 0;
    for (const Cell cell : effects_cells) {
        switch (cell) {
        case Cell::empty:
            add_empty_cell(grid);
            break;
        case Cell::heading:
            add_heading_cell(grid,
                             name_of(Text_Data::EDITOR_select_effects_group_categories, static_cast<int>(heading++)),
                             heading_lowered);
            break;
        case Cell::camera:
            // A camera cell's place is translated into an effect number by the effects manager,
            // while a shape cell's place is the effect number itself.
            add_camera(grid, camera_kind, EFFECTS_MANAGER::get_camera_effects(camera_button++));
            break;
        case Cell::shape:
            add_shape(grid, shape_kind, shape++);
            break;
        }
    }
}

} // namespace zuv::POP_UP_generic
