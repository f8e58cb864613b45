/*
 * Shows the levels of the last search in a large panel: a scrolling grid of tiles, a title, and
 * buttons that depend on what was searched for. The tiles come from the shared results by index,
 * and their count sets the scrolling height. A fresh opening stores its title and scrolls to the
 * top; a rebuild after a purchase or on return from a level reuses the stored title and scroll
 * position. On the two creator pages a creator found in the page's list also gets a line of ranks,
 * which shortens the grid.
 */
#include "community/downloads/explore_manager.h"
#include "community/entries/level_entry.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "community/search/search_page.h"
#include "community/search/search_types.h"
#include "core/status/community_search.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/actions/following.h"
#include "popups/profile_colours/profile_colours.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

#include <cmath>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using Page = MENUS::CURRENT_SUB;

constexpr int columns = 3;
/// A tile's face, with its texts below it. The tiles are drawn at their own scale, so the grid is not scaled again:
/// its places stand as far apart as the scaled tiles need.
constexpr Vec2 cell{54, 54};
constexpr Vec2 spacing{124, 151};
// One tile and the gap below it: 54 + 151 = 205. A change to the cell's height or the spacing has
// to be made here too, or the content's height no longer fits its rows.
constexpr float row_height = 205;
constexpr float beyond_rows = 100;
constexpr float list_width = 560;
constexpr float list_height = 750;
/// With the creator's ranks under the title, the list starts below them.
constexpr float ranked_list_height = 680;
// Half of the 70 by which the list is shorter, so its bottom edge stays put: 0 - 375 and -35 - 340
// are both -375, and only the top comes down.
constexpr float ranked_list_y = -35;
/// Ranks beyond this are not shown as numbers.
constexpr int highest_shown_rank = 100000;

// Points at the animator of the results pop-up last built. It also tells the buttons and the
// refresh whether the pop-up is still there.
Ref<Scroll_pop_ups> new_background_search_pop_up;

/// The pop-up's buttons act only while the menus take presses and the pop-up is there.
std::function<void()> while_open(std::function<void()> action) {
    // The two conditions are checked when the button is pressed, not when it is built, so a press
    // during a menu move or after the pop-up has gone does nothing.
    return [action = std::move(action)] {
        if (Create_Main_Menu::play_button_active && new_background_search_pop_up) {
            action();
        }
    };
}

void hide_counters() {
    if (auto* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
        counters->hide_currency_likes();
        counters->hide_currency_deltas();
    }
}

void add_creator_buttons(Node& panel, const std::string& creator) {
    // The follow and unfollow actions take no name, so the creator is stored before either button
    // exists.
    SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME = creator;
    make_dynamic_button(panel, Width::half_label, Content::close, Paint::white, Across::left, Height::superlarge_footer)
        .does(while_open(close_pop_up));
    // Decided once, while the panel is being built; the button changes sides only when the panel
    // is built again.
    if (!GameServiceManager::check_following(creator)) {
        make_dynamic_button(panel, Width::half_label, Content::follow, Paint::explore, Across::right,
                            Height::superlarge_footer)
            .named("follow")
            .does(while_open([] {
                Explore_Manager::following_save_creator_index = -1;
                follow_this_creator();
            }));
    } else {
        make_dynamic_button(panel, Width::half_label, Content::unfollow, Paint::explore, Across::right,
                            Height::superlarge_footer, Face::wireframe)
            .named("unfollow")
            .does(while_open(unfollow_this_creator));
    }
}

void add_palette_button(Node& panel) {
    Button& palette = make_dynamic_button(panel, Width::corner_square, Content::palette, Paint::plain, Across::right,
                                          Height::y_440, Face::wireframe);
    palette.named("palette").node().set_scale(0.75F);
    // The height code gives the nearest place, and the button is then raised by 15 from wherever
    // that put it.
    const Vec3 place = palette.node().position();
    palette.node().set_position(place.x, place.y + 15);
    palette.does(while_open([] { create_my_level_colours_popup(false, false); }));
}

std::string rank_text(const std::string& label, int rank) {
    // Rank 100000 is still written as a number; 100001 becomes two dashes.
    return rank > highest_shown_rank ? fmt::format("{} --", label) : fmt::format("{} {}", label, rank);
}

bool on_creator_page() {
    const Page shown = MENUS::current_menu_sub;
    return shown == Page::EXPLORE_TOP_CREATORS || shown == Page::EXPLORE_FOLLOW;
}

/// The creator of the results in the list of the creator page shown, if the page lists them.
const CreatorRecord* ranked_creator(const std::string& creator) {
    // Once other pages are ruled out here, the choice below has two cases left: the top creators,
    // or else the followed ones.
    if (!on_creator_page()) {
        return nullptr;
    }
    const auto& list = MENUS::current_menu_sub == Page::EXPLORE_TOP_CREATORS ? Explore_Manager::TOP_CREATOR_
                                                                             : Explore_Manager::FOLLOWING_CREATOR_;
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find(*list, creator, &CreatorRecord::player_name);
    // The answer points into the page's list and holds only while that list is unchanged, so it is
    // used during one build of the panel and not kept.
    return found == list->end() ? nullptr : &*found;
}

/// The creator's two ranks stand under the title.
void add_creator_ranks(Node& panel, const CreatorRecord& found) {
    add_image(panel, shapes::rounded_box(12), Colours::background_darker).decorative().sized(550, 50).at(0, 360);
    const TextStyle style{.size = static_cast<float>(UI_layout::fontsize_small_medium_canvas),
                          .colour = Colours::white,
                          .weight = Weight::bold,
                          .wrap = false,
                          .shrink_to = 12};
    add_text(panel, rank_text(Text_Data::EXPLORE_creator_rank, found.creator_ranking), style)
        .sized(260, 50)
        .at(-150, 360);
    add_text(panel, rank_text(Text_Data::EXPLORE_player_rank, found.player_ranking), style).sized(260, 50).at(150, 360);
}

/// The title by the kind of search that was sent: the tiers and the other fixed lists have their own. One level's
/// scores, downloaded since for its leaderboard, replaced the search sent, so the results keep the title they last
/// showed.
std::string results_title(const std::string& this_title) {
    const int sent = Explore_Manager::current_search_type;
    // Leaves `previous_title` untouched, so that several fetches of scores in a row still lead
    // back to the same title.
    if (sent == 10) {
        return previous_title;
    }
    if (std::optional<std::string> fixed = Create_Buttons::fixed_results_title(sent)) {
        previous_title = *fixed;
    } else {
        // On the search page the title is the term as sent; the creator pages have no typed term
        // and use the name they were opened with.
        previous_title =
            MENUS::current_menu_sub == Page::EXPLORE_SEARCH ? Explore_Manager::current_search_TERM : this_title;
    }
    return previous_title;
}

} // namespace

void create_SEARCH_popup(const std::string& this_title, bool refreshing) {
    const PopUp pop_up =
        open_panel(POPUP_TYPE::EXPLORE_search_result_pop_up, PanelTemplate::large, {.refreshing = refreshing});
    Node& panel = pop_up.panel;
    // The slot is what `refresh_search_popup_if_open` uses to destroy this panel before it builds
    // the next.
    register_panel(PanelSlot::search, panel);
    new_background_search_pop_up = &pop_up.animator;
    if (!refreshing) {
        last_scroll_pos_SEARCH_EXPLORE = 0;
        // Opened again, the results are those of this title: the creator found, not the term typed for them.
        EXPLORE_SEARCH_TITLE = this_title;
    }
    hide_counters();

    // Looked up before the list is made, because the ranks under the title decide the list's
    // height and place.
    const CreatorRecord* ranked = ranked_creator(this_title);
    // A negative count is treated as no results, which gives an empty grid.
    const int count = std::max(Explore_Manager::number_searched_levels, 0);
    ScrollView& view = scrolling_canvas(panel, {.num_levels_float = static_cast<float>(count),
                                                .cell_size = cell,
                                                .spacing = spacing,
                                                .num_columns = columns,
                                                .scroller_buttons_size_multiplier = static_cast<int>(row_height),
                                                .scroller_constant = static_cast<int>(beyond_rows),
                                                .start_corner = 1,
                                                .y_pos = ranked ? ranked_list_y : 0,
                                                .y_height = ranked ? ranked_list_height : list_height});
    // A part-filled row needs its full height: 7 levels in 3 columns make 3 rows, and 205 * 3 +
    // 100 = 715.
    const float rows = std::ceil(static_cast<float>(count) / columns);
    view.content()->set_size({list_width, row_height * rows + beyond_rows});
    // Follows the sizing, because the kept position has meaning only once the content has its full
    // height.
    view.set_position(last_scroll_pos_SEARCH_EXPLORE);
    view.node().get<Rect>()->named("explore controller canvas");
    Node& grid = view.content()->node();
    if (auto* layout = grid.get<GridLayout>()) {
        layout->keeps_columns = true;
    }
    for (int index = 0; index < count; ++index) {
        create_explore_level_button(grid, index, Page::EXPLORE_SEARCH_POP_UP);
    }

    // Reads the search setting and not the type sent, which fetching one level's scores may have
    // replaced. For type 2 the title is the creator's name, which the buttons act on.
    if (Explore_Manager::current_EXPLORE_search_type == 2) {
        add_creator_buttons(panel, this_title);
    } else {
        make_dynamic_button(panel, Width::square, Content::close, Paint::white, Across::centre,
                            Height::superlarge_footer)
            .does(while_open(close_pop_up));
    }
    // Only the player's own levels get the palette. Without the check for an empty title, untitled
    // results would match a player whose name is not set.
    if (!this_title.empty() && this_title == GameServiceManager::playerName) {
        add_palette_button(panel);
    }
    close_on_back_fade(pop_up);

    if (ranked) {
        add_creator_ranks(panel, *ranked);
    }
    const TextStyle title_style{.size = 60,
                                .colour = Colours::white,
                                .weight = Weight::bold,
                                .character_spacing = UI_layout::main_font_kerning,
                                .shrink_to = 24};
    add_text(panel, results_title(this_title), title_style)
        .sized(300, 100)
        .at(0, static_cast<float>(UI_layout::title_largeback_y + 10))
        .named("search title");
}

void refresh_search_popup_if_open() {
    if (!new_background_search_pop_up) {
        return;
    }
    // The old panel goes before the new one registers itself, since both use the same slot.
    destroy_pop_up(static_cast<int>(PanelSlot::search));
    create_SEARCH_popup(EXPLORE_SEARCH_TITLE, true);
}

void reopen_search_after_level() {
    const Page shown = MENUS::current_menu_sub;
    const bool opens_results =
        shown == Page::EXPLORE_SEARCH || shown == Page::EXPLORE_TOP_CREATORS || shown == Page::EXPLORE_FOLLOW;
    if (Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::explore || !opens_results ||
        Explore_Manager::number_searched_levels <= 0) {
        return;
    }
    // Opened as a refresh although no earlier panel is being replaced, because a fresh opening
    // would reset the scroll position to 0.
    create_SEARCH_popup(EXPLORE_SEARCH_TITLE, true);
}

} // namespace zuv::POP_UP_generic
