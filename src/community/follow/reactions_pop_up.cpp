/*
 * Builds the pop-up of reaction buttons for a level and sends the reaction that is pressed. The
 * opening function sets up the panel, a four-column scrolling grid, the close button and the
 * title, then has the grid filled. A press counts once the panel has fully opened and until it
 * begins to close. It sends the reaction, closes the pop-up and updates the picture on the row
 * that opened it.
 */
#include "community/follow/follow_pop_ups.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/widgets/layout.h"
#include "online/actions/level_actions.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

constexpr float button_size = 70;
constexpr int columns = 4;

} // namespace

int get_emoji_positions(int button_index) {
    return button_index >= 0 && button_index < reaction_count ? button_index : 0;
}

void create_level_reactions(bool refreshing, int /*previous_scroll_pos*/, Ref<ReactionPicture> parent_button_image) {
    const PopUp pop_up = open_panel(POPUP_TYPE::REACTIONS, PanelTemplate::medium, {.refreshing = refreshing});
    Node& panel = pop_up.panel;
    panel.get<Image>()->sized(520, 1000);

    // Rounded up to whole rows: (20 + 4 - 1) / 4 gives 5. The content is then 150 * 5 + 150 = 900
    // high, more than the 700 of the view, so the list scrolls.
    const int rows = (reaction_count + columns - 1) / columns;
    ScrollView& view = scrolling_canvas(panel, {.num_levels_float = static_cast<float>(reaction_count),
                                                .cell_size = {button_size, button_size},
                                                .spacing = {40, 40},
                                                .num_columns = columns,
                                                .scroller_buttons_size_multiplier = 150,
                                                .scroller_constant = 150,
                                                .y_height = 700});
    view.content()->node().set_name("this is the scroller");
    view.content()->set_size({450, static_cast<float>(150 * rows + 150)});
    // The buttons begin under the list's top edge, where the list is shown from.
    if (auto* grid = view.content()->node().get<GridLayout>()) {
        grid->alignment = {0.5F, 1.0F};
        grid->padding.top = 50;
    }

    Button& close =
        make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre, Height::y_minus_440);
    // Replaces the place that the button got from the arguments it was made with.
    close.node().set_position(0, -430);
    close.does([] {
        // The flag is read at the moment of the press, not when the panel is built.
        if (Create_Main_Menu::play_button_active) {
            close_pop_up();
        }
    });
    close_on_back_fade(pop_up);

    add_text(panel, Text_Data::EXPLORE_reactions, styles::large_title).sized(500, 90).at(0, 420);

    create_emoji_buttons(reaction_count, view.content()->node(), parent_button_image);
}

void create_emoji_buttons(int num_buttons, Node& parent, Ref<ReactionPicture> parent_button_image) {
    // Looked up once for all the buttons. If the parent stands under no such animator, the
    // reference is empty and a press does nothing.
    Ref<Scroll_pop_ups> animator = parent.get_above<Scroll_pop_ups>();
    for (int button = 0; button < num_buttons; ++button) {
        // Button 0 stands for no reaction: it shows the add-a-reaction picture, and pressing it
        // sends 0.
        const int reaction = get_emoji_positions(button);
        Button& face =
            generic_button(0, 0, parent).sized(button_size, button_size).named(fmt::format("emoji {}", reaction));
        // The picture is the button: the face only takes the press.
        face.node().get<Image>()->coloured(Colours::white.with_alpha(0));
        add_reaction_picture(face.node(), reaction, button_size).stretched();
        face.does([animator, parent_button_image, reaction] {
            // A press while the panel still opens or already closes would send a reaction the player hardly saw.
            if (!animator || !animator->fully_open() || animator->closing()) {
                return;
            }
            GameServiceManager::set_level_reaction(reaction);
            close_pop_up();
            // The picture belongs to the row that opened the pop-up, not to this panel, so it can
            // still be updated after the close.
            if (parent_button_image) {
                parent_button_image->show(reaction);
            }
        });
    }
}

} // namespace zuv::POP_UP_generic
