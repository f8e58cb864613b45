/*
 * Shows the player's colours as a scrolling grid of discs, three to a row. A colour that is owned
 * becomes a toggle in one shared group, and choosing it saves the colour and sends it to the
 * service; a colour that is not owned becomes a button that leads to an offer. The scroll position
 * lives in a shared variable, written when an offer opens or the close button is pressed and read
 * on the next opening, so the list comes back where it was left. After a bought colour's
 * celebration, a follow-up set here opens the list again.
 */
#include "popups/profile_colours/profile_colours.h"

#include "core/level/global_settings.h"
#include "core/level/prices.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "menu/main_menu.h"
#include "online/actions/creator_info.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/unlock_celebration.h"

#include <fmt/format.h>

#include <cmath>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

constexpr float swatch_size = 110;

// A negative index turns into a huge `std::size_t` and fails the size test, so it counts as not
// bought rather than reading outside the list. The title holder's colour needs no purchase record:
// it is owned for as long as the title is held, and locks again when the title goes.
bool owned(int colour) {
    const auto at = static_cast<std::size_t>(colour);
    const bool bought = at < SaveDataManager::profile_colour_unlocked_int.size() &&
                        SaveDataManager::profile_colour_unlocked_int[at] == 1;
    return bought || (colour == GlobalSettings::goo_colour_index && SaveDataManager::player_holds_the_title());
}

// An index outside the table, negative ones included, is drawn white.
Colour colour_of(int colour) {
    const auto at = static_cast<std::size_t>(colour);
    return at < Colours::MY_LEVEL_COLOURS_.size() ? Colour(Colours::MY_LEVEL_COLOURS_[at]) : Colours::white;
}

// With no view to read, the position stored earlier stays as it was.
void save_scroll(const Ref<ScrollView>& list) {
    if (list) {
        last_scroll_pos_profile_colours = list->position();
    }
}

/// An owned colour: a toggle of the group, on while it is the chosen colour.
void add_owned(Node& grid, ToggleGroup& group, int colour) {
    Image& swatch = add_image(grid, shapes::circle(), colour_of(colour)).sized(swatch_size, swatch_size);
    Node& mark = add_image(swatch.node(), shapes::ring(0.12F), Colours::white).decorative().sized(130, 130).node();
    Toggle& toggle = swatch.node().add<Toggle>().named(fmt::format("colour {}", colour));
    toggle.marked_by(mark);
    toggle.within(group);
    // Set before `changed` is connected below, so that merely opening the list does not save the
    // colour again or send it to the service.
    if (colour == SaveDataManager::MY_LEVELS_COLOUR_INDEX) {
        toggle.set_on(true);
    }
    // Only the colour that is chosen applies: the one that its choice turns off changes nothing.
    toggle.changed.connect(toggle, [colour](bool on) {
        if (on) {
            SaveDataManager::set_my_levels_colour_index(colour);
            GameServiceManager::set_player_info_my_level_colour(colour);
        }
    });
}

/// A colour not owned: a padlock on it, and a press that offers it, or the title for the title holder's colour.
void add_locked(Node& grid, const Ref<ScrollView>& list, int colour) {
    // The disc is dimmed while the padlock over it keeps the colour's full strength, so both the
    // lock and the colour on offer can be made out.
    Image& swatch =
        add_image(grid, shapes::circle(), colour_of(colour).with_alpha(0.45F)).sized(swatch_size, swatch_size);
    add_image(swatch.node(), icon("lock"), colour_of(colour)).decorative().sized(50, 50);
    make_button(swatch, fmt::format("locked colour {}", colour)).does([list, colour] {
        // This colour comes with the title and has no price, so the press opens the title's card
        // (3 is `OfferCard::title_holder`) and leaves before the purchase offer.
        if (colour == GlobalSettings::goo_colour_index) {
            pro_steam_goo_pop_up(3);
            return;
        }
        // Stored before the offer opens, because a purchase ends in a rebuilt list that starts
        // from this value.
        save_scroll(list);
        const IVec2 screen = platform().screen_size();
        create_confirm_purchase_popup(
            static_cast<int>(PurchaseType::profile_colour), colour, 0, GlobalSettings::get_profile_colour_cost(colour),
            0, static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2, MENUS::current_menu_sub);
    });
}

} // namespace

void create_my_level_colours_popup(bool refreshing, bool /*previous_scroll_pos*/) {
    const PopUp pop_up = open_panel(POPUP_TYPE::MY_LEVELS_COLOURS, PanelTemplate::large, {.refreshing = refreshing});
    Node& panel = pop_up.panel;
    register_panel(PanelSlot::my_level_colours, panel);

    // Rounds up, so that a last row that is not full still gets its height: 18 colours give 6
    // rows, and 19 would give 7.
    const int rows = (num_my_level_colours_buttons + 2) / 3;
    ScrollView& view = scrolling_canvas(panel, {.num_levels_float = static_cast<float>(num_my_level_colours_buttons),
                                                .cell_size = {150, 150},
                                                .spacing = {10, 10},
                                                .num_columns = 3,
                                                .scroller_buttons_size_multiplier = 160,
                                                .scroller_constant = 100,
                                                .y_height = 700});
    // Each row takes its cell of 150 and a gap of 10, with 100 to spare at the end: 6 rows make
    // 1060, taller than the view's 700, hence the scrolling.
    view.content()->set_size({550, static_cast<float>(rows * 160 + 100)});
    view.set_position(last_scroll_pos_profile_colours);
    Ref<ScrollView> list = &view;

    Button& close =
        make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre, Height::y_minus_440);
    close.does([list] {
        // The position is read first, while the panel that holds the view has not been closed yet.
        save_scroll(list);
        // The creator's list beneath goes with it, and the profile page shows the colour chosen.
        destroy_pop_up(static_cast<int>(PanelSlot::search));
        close_pop_up();
        set_all_popups_to_empty();
        if (auto* menu = Main_menu::find()) {
            menu->refresh_this_paddle(0, false);
        }
    });
    close_on_back_fade(pop_up);

    add_text(panel, Text_Data::EXPLORE_profile_colours, styles::large_title).sized(540, 90).at(0, 430);

    Node& grid = view.content()->node();
    auto& group = grid.add<ToggleGroup>();
    for (int button = 0; button < num_my_level_colours_buttons; ++button) {
        // `button` is the place in the grid and `colour` the index that the saves, the prices and
        // the service use; everything below goes by the colour, so the grid can be reordered
        // without touching what is owned.
        const int colour = Colours::get_my_levels_colours(button);
        if (owned(colour)) {
            add_owned(grid, group, colour);
        } else {
            add_locked(grid, list, colour);
        }
    }
}

void fill_profile_colours() {
    // The number handed to the follow-up is not needed: the purchase has already saved the new
    // colour as the chosen one, and `add_owned` switches on the swatch that matches it.
    Congratulations::set_follow_up(Congratulations::Unlock::profile_colour,
                                   [](int) { create_my_level_colours_popup(true, true); });
}

} // namespace zuv::POP_UP_generic
