/*
 * Builds the pop-up that lists the user's followers, one numbered row for each stored name. The
 * opening function sizes a scrolling canvas, takes away its grid and places the rows by hand from
 * the top down. Whether a name is already followed decides the look and the action of its row's
 * button. A press puts the name into the shared current-player field and hands over to the follow
 * or unfollow action, which closes the pop-up itself.
 */
#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "effects/colours/colours.h"
#include "engine/widgets/layout.h"
#include "online/actions/following.h"
#include "state/store/community.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;

constexpr float row_height = 65;
constexpr float first_row_below_top = 50;
constexpr float button_x = 140;

void hide_counters() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
        counters->hide_currency_likes();
        counters->hide_currency_deltas();
    }
}

/// One follower: the name, and beside it the button that follows back or unfollows.
void add_follower_row(Node& list, int index, const std::string& name) {
    // Row 0 stands at -50, row 1 at -115 and row 2 at -180.
    const float y = -first_row_below_top - row_height * static_cast<float>(index);
    // Read once, when the row is built, so that the colour, the label, the face and the action of
    // the button agree with each other.
    const bool following = GameServiceManager::check_following(name);
    const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_medium_canvas),
                          .colour = following ? Colours::UI_explore : Colours::white,
                          .align = Align::left,
                          .character_spacing = UI_layout::main_font_kerning,
                          .wrap = false,
                          .shrink_to = 14};
    // The name is drawn as it came, and fits before the button.
    add_text(list, fmt::format("{}. {}", index + 1, name), style).sized(270, row_height).at(-85, y);

    Button& button =
        make_dynamic_button(list, Width::fixed_250, following ? Content::unfollow : Content::follow, Paint::explore,
                            Across::centre, Height::superlarge_footer, following ? Face::wireframe : Face::filled)
            .at(button_x, y)
            .scaled(0.65F);
    button.node().set_name(fmt::format("{} {}", following ? "unfollow" : "follow", index + 1));
    if (Text* label = button.node().get_below<Text>()) {
        label->font_size(38);
    }
    // The name is captured as a copy: the list it comes from is local to the opening function and
    // is gone by the time of a press.
    once_open(button, [name, following] {
        // Both actions take the name from this field, so it is set before either is called.
        SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = name;
        if (following) {
            unfollow_this_creator();
        } else {
            // Without this, an index left by an earlier follow would name a particular slot
            // instead of the first free one.
            Explore_Manager::following_save_creator_index = -1;
            follow_this_creator();
        }
    });
}

} // namespace

void create_FOLLOWERS_popup(const std::string& this_title, bool refreshing) {
    const PopUp pop_up = open_panel(POPUP_TYPE::EXPLORE_followers, PanelTemplate::medium, {.refreshing = refreshing});
    Node& panel = pop_up.panel;
    panel.get<Image>()->sized(540, 1086);

    // A copy: a follow from this list may bring a new record of followers while the list still stands.
    const std::vector<std::string> followers = SaveDataManager::CURRENT_FOLLOWERS;
    const int count = static_cast<int>(followers.size());
    // Rounded up so that an odd last follower still has room. Five followers give 3 rows and a
    // height of 130 * 3 + 50 = 440, with the fifth name at -310. No followers give 0 rows and a
    // height of 50.
    const int rows = (count + 1) / 2;
    ScrollView& view = scrolling_canvas(panel, {.num_levels_float = static_cast<float>(count),
                                                .cell_size = {450, row_height},
                                                .spacing = {0, 0},
                                                .num_columns = 1,
                                                .scroller_buttons_size_multiplier = 130,
                                                .scroller_constant = 50,
                                                .y_height = 750});
    Rect& list = *view.content();
    list.set_size({450, static_cast<float>(130 * rows + 50)});
    // The rows are placed by hand, two to the grid's row.
    if (auto* grid = list.node().get<GridLayout>()) {
        grid->remove();
    }
    view.set_position(1);
    // A refresh leaves the remembered scroll position alone; a fresh opening starts again from 0.
    if (!refreshing) {
        last_scroll_pos_SEARCH_EXPLORE = 0;
    }
    hide_counters();

    make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre, Height::superlarge_footer)
        .does([] { close_pop_up(); });
    close_on_back_fade(pop_up);
    add_text(panel, this_title, styles::large_title).sized(500, 90).at(0, UI_layout::title_largeback_y + 10);

    for (int index = 0; index < count; ++index) {
        add_follower_row(list.node(), index, followers[static_cast<std::size_t>(index)]);
    }
}

} // namespace zuv::POP_UP_generic
