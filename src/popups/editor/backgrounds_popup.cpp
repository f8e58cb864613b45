/*
 * Builds the scrolling list of background themes and handles a press on each. Opening the pop-up
 * creates the panel and list and stores handles to them, which the button builder then reads, so
 * the opening has to come first. Owned themes become toggles in one group that recolour the level;
 * locked ones lead to the purchase pop-up or the title offer. The list's place is saved outside
 * the panel, so a rebuilt list opens where the old one stood.
 */
#include "popups/editor/backgrounds_popup.h"

#include "core/level/global_settings.h"
#include "core/level/prices.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "popups/editor/editor_choices.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/unlocks.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <array>

namespace zuv::POP_UP_generic {
namespace {

constexpr float swatch_size = 120;
/// The title-holder offer card.
constexpr int title_offer_card = 3;

/// The themes come in groups, each under its heading, in the order of `Colours::get_background_colours`.
constexpr std::array<int, 6> themes_in_group{9, 6, 9, 6, 9, 9};

// These handles belong to the list opened last and are replaced at each opening.
Ref<ScrollView> background_button_container;
Ref<Node> background_buttons;
Ref<ToggleGroup> t_group;

// Called by the close button and by a press on a theme for sale; without a list the last saved
// place stays.
void keep_scroll() {
    if (background_button_container) {
        last_scroll_pos_backgrounds = background_button_container->position();
    }
}

// The index is tested against the table's size before the table is read; a negative theme turns
// into a huge index and fails that test. The title holder's theme counts as owned for as long as
// the title is held, even with no unlock saved.
bool owned(int theme) {
    const auto at = static_cast<std::size_t>(theme);
    // The first theme belongs to everybody.
    return theme == 0 ||
           (at < SaveDataManager::backgrounds_unlocked_int.size() &&
            SaveDataManager::backgrounds_unlocked_int[at] == 1) ||
           (theme == GlobalSettings::goo_background_colour_index && SaveDataManager::player_holds_the_title());
}

// A theme beyond the colour table gets a white swatch.
Colour colour_of(int theme) {
    const auto at = static_cast<std::size_t>(theme);
    return at < Colours::WORLD_button_colour_.size() ? Colour(Colours::WORLD_button_colour_[at]) : Colours::white;
}

void add_owned(Node& grid, int theme) {
    Node& face = add_item_face(grid, swatch_size, colour_of(theme), fmt::format("theme {}", theme));
    Toggle& toggle =
        make_selection_toggle(face, swatch_size, change_toggle_selection::Selection::background_colour, theme)
            .within(*t_group);
    // Set before the handler is connected, so showing the current choice does not apply the theme
    // again.
    toggle.set_on(theme == background_colour_selected);
    // Only the theme chosen applies: the one that its choice turns off changes nothing.
    toggle.changed.connect(toggle, [theme](bool on) {
        if (on) {
            select_background(theme);
            background_colour_selected = theme;
        }
    });
}

void add_locked(Node& grid, int theme) {
    Node& face =
        add_item_face(grid, swatch_size, colour_of(theme).with_alpha(0.55F), fmt::format("locked theme {}", theme));
    add_padlock(face, swatch_size, Colours::white);
    // The press comes later than this call, so the handler keeps a handle and tests it instead of
    // relying on the face still being there.
    Ref<Node> pressed = &face;
    make_button(*face.get<Image>(), face.name()).does([theme, pressed] {
        // The title holder's theme is not sold: its press opens the offer card and returns before
        // a price is looked up.
        if (theme == GlobalSettings::goo_background_colour_index) {
            pro_steam_goo_pop_up(title_offer_card);
            return;
        }
        const Vec2 at = pressed ? screen_position(*pressed) : Vec2{};
        create_confirm_purchase_popup(static_cast<int>(PurchaseType::background_colour), theme, 0,
                                      GlobalSettings::get_background_cost(theme, RemoteVariables::BACKGROUND_COSTS), 0,
                                      at.x, at.y, MENUS::current_menu_sub);
        // A purchase builds this list again, and the saved place brings the player back to the
        // theme just bought.
        keep_scroll();
    });
}

} // namespace

void create_background_colour_popup(int pop_up_layer, bool refreshing, bool /*previous_scroll_pos*/) {
    const PopUp pop_up = open_option_panel(POPUP_TYPE::EDITOR_backgrounds, Text_Data::EDITOR_select_background,
                                           pop_up_layer, refreshing, keep_scroll);
    register_panel(PanelSlot::background_colours, pop_up.panel);
    ScrollView& view = add_option_list(pop_up.panel, num_background_buttons, last_scroll_pos_backgrounds);
    // The three handles must be filled before the buttons are built; the builder returns at once
    // if the container or the group is missing.
    background_button_container = &view;
    background_buttons = &view.content()->node();
    t_group = &background_buttons->add<ToggleGroup>();
    create_background_buttons();
}

void create_background_buttons() {
    if (!background_buttons || !t_group) {
        return;
    }
    Node& grid = *background_buttons;
    // Counts on across the groups, so the second group starts at button 9. It is a place in the
    // list, which the colour table turns into a theme number.
    int button = 0;
    for (std::size_t group = 0; group < themes_in_group.size(); ++group) {
        // An empty cell on either side puts the heading in the middle column of its own row. This
        // works because each group's size is a multiple of three; a group of 7 would push the next
        // heading out of line. Six headings of 3 cells plus 48 themes make the 66 cells that the
        // list is sized for.
        add_empty_cell(grid);
        add_heading_cell(grid, Text_Data::EDITOR_select_background_group_[group]);
        add_empty_cell(grid);
        for (int in_group = 0; in_group < themes_in_group[group]; ++in_group, ++button) {
            const int theme = Colours::get_background_colours(button);
            if (owned(theme)) {
                add_owned(grid, theme);
            } else {
                add_locked(grid, theme);
            }
        }
    }
}

} // namespace zuv::POP_UP_generic
