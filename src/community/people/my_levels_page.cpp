/*
 * Builds the player's own statistics page from the record the service sent and from counts kept in
 * the save data. The record is copied once and then drives both the table of ranks, counts and
 * finished levels and the choice of buttons. Rows are drawn through two helpers, one for
 * single-line cells and one for labels that may wrap. The button actions first pass a check for a
 * menu swipe, then start a search for the player's levels, open the followers popup or go to
 * creating a level.
 */
#include "community/downloads/explore_manager.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/people_lists.h"
#include "community/people/page_scale.h"
#include "community/people/people_pages.h"
#include "core/status/community_search.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/currencies.h"
#include "state/store/statistics.h"
#include "ui/buttons/button_content.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::Create_Buttons {
namespace {

using namespace BUTTONS;

/// The middle of what the page holds, in page units, stands at the page's centre.
constexpr float page_middle_y = 61;
/// Ranks that stand for none.
constexpr int no_creator_rank = 9999999;
// The last player rank shown as a number: 10000 is printed, 10001 becomes "--".
constexpr int last_player_rank = 10000;
/// Below this rank a creator without enough plays is still shown the rank.
constexpr int rank_shown_without_plays = 100;
constexpr float row_size = 14;
/// Smaller than the figures it stands in for, and still read at a glance on the desktop's smaller page: at the 8.5
/// first chosen it was a few pixels high there.
constexpr float small_note_size = 12;

/// A line of the page: labels start at the left edge of the rows and values end at their right edge.
struct Cell {
    std::string text;
    float x;
    float y;
    Align align;
    Colour colour;
    float size;
};

// The place given is not where the text appears. A label at x 100 gets a box 150 wide centred on
// -25, so its text starts at -100; a value at x -100 gets a box 100 wide centred on 50, so its
// text ends at 100. Labels therefore pass the positive x and values the negative one.
void add_cell(Node& page, const Cell& cell) {
    const bool label = cell.align == Align::left;
    const float width = label ? 150 : 100;
    // The row's texts reach from 200 left of a label's place to 200 right of a value's.
    const float centre = label ? cell.x - 200 + width / 2 : cell.x + 200 - width / 2;
    add_text(page, cell.text,
             {.size = cell.size,
              .colour = cell.colour,
              .align = cell.align,
              .character_spacing = UI_layout::main_font_kerning,
              .wrap = false,
              .shrink_to = 6})
        .sized(width, 20)
        .at(centre, cell.y);
}

/// A label that may take two lines, in its own box of 140 x 60 about its place.
void add_boxed_label(Node& page, std::string text, float y, Colour colour, float size) {
    // Here the place is the box's own middle, without the shift of `add_cell`: 140 wide about -55
    // puts the left edge at -125.
    add_text(page, std::move(text),
             {.size = size, .colour = colour, .align = Align::left, .character_spacing = UI_layout::main_font_kerning})
        .sized(140, 60)
        .at(-55, y);
}

// The caller decides what counts as none, because the creator rank tests for one exact value and
// the player rank for a limit.
std::string rank_text(int rank, bool none) {
    return none ? std::string("--") : fmt::format("{}", rank);
}

/// What the service sent of the player; before it has, no rank and nothing counted.
MyPlayerRecord my_record() {
    // The list may be absent or present but empty; both lead to the fallback record below.
    const auto& mine = Explore_Manager::MY_;
    if (mine && !mine->empty()) {
        return mine->front();
    }
    // The player rank becomes 10001, just past the limit, so both ranks are recognised as none.
    return {.creator_ranking = no_creator_rank, .player_ranking = last_player_rank + 1};
}

void add_statistics(Node& page, const MyPlayerRecord& me) {
    const bool enough_plays = SaveDataManager::STATS_total_level_plays >= SaveDataManager::creator_quality_threshold;
    const auto medium = static_cast<float>(UI_layout::fontsize_medium_canvas);
    const auto label_size = static_cast<float>(UI_layout::details_world_font_size);

    add_boxed_label(page, Text_Data::EXPLORE_creator_rank, 235, Colours::white, label_size);
    // With too few plays, rank 100 is still printed and 101 gives way to the note. The rank for
    // none, 9999999, is above 100 too, so "--" appears here only once there are enough plays.
    if (!enough_plays && me.creator_ranking > rank_shown_without_plays) {
        add_cell(page, {Text_Data::EXPLORE_level_quality_not_enough, -100, 235, Align::right, Colours::white,
                        small_note_size});
    } else {
        add_cell(page, {rank_text(me.creator_ranking, me.creator_ranking == no_creator_rank), -100, 235, Align::right,
                        Colours::white, medium});
    }

    // Levels and plays come from the service's record but likes from the save data, so the likes
    // can already show figures while the record is still the fallback.
    const struct {
        const std::string& label;
        int value;
        float y;
    } counts[] = {
        {Text_Data::EXPLORE_total_levels_uploaded, me.creator_number_levels, 210},
        {Text_Data::EXPLORE_total_level_plays, me.creator_level_total_plays, 195},
        {Text_Data::EXPLORE_new_likes, SaveDataManager::STATS_new_likes, 170},
        {Text_Data::EXPLORE_total_likes, SaveDataManager::STATS_total_likes_from_uploads, 155},
    };
    for (const auto& count : counts) {
        add_cell(page, {count.label, 100, count.y, Align::left, Colours::UI_explore, row_size});
        add_cell(page, {fmt::format("{}", count.value), -100, count.y, Align::right, Colours::UI_explore, row_size});
    }

    const int quality = SaveDataManager::EXPLORE_creator_quality;
    // The percentage joins the label only when there are enough plays, in step with the word or
    // the note on the right.
    add_boxed_label(page,
                    enough_plays ? fmt::format("{} ({}%)", Text_Data::EXPLORE_level_quality, quality)
                                 : std::string(Text_Data::EXPLORE_level_quality),
                    130, Colours::UI_explore, row_size);
    // The index stays within 0 to 9, and the word table must cover that range for the checked
    // `at`. A quality of 30 gives 5.1 and so word 5; 56 gives 9.52, which rounds to 10 and is held
    // at 9.
    add_cell(page, enough_plays ? Cell{Text_Data::EXPLORE_level_quality_word_.at(
                                           static_cast<std::size_t>(quality_word_index(quality))),
                                       -100, 130, Align::right, Colours::UI_explore, row_size}
                                : Cell{Text_Data::EXPLORE_level_quality_not_enough, -100, 130, Align::right,
                                       Colours::UI_explore, small_note_size});

    add_cell(page, {Text_Data::EXPLORE_player_rank, 100, 85, Align::left, Colours::white, label_size});
    add_cell(page, {rank_text(me.player_ranking, me.player_ranking > last_player_rank), -100, 85, Align::right,
                    Colours::white, medium});

    const auto& done = me.completed;
    // Each entry ties together the label, count and colour of one band, so the three must move
    // together when rows are reordered. Starting at 60 and stepping down by 15, the six rows end
    // at -15.
    const struct {
        const std::string& label;
        int value;
        Colour colour;
    } bands[] = {
        {Text_Data::MENU_explore_title_.at(9), done.ultimate_completed, Colours::UI_explore_difficulty_6},
        {Text_Data::MENU_explore_subtitle_.at(14), done.harder_completed, Colours::UI_explore_difficulty_5},
        {Text_Data::MENU_explore_subtitle_.at(11), done.hard_completed, Colours::UI_explore_difficulty_4},
        {Text_Data::MENU_explore_subtitle_.at(10), done.medium_completed, Colours::UI_explore_difficulty_3},
        {Text_Data::MENU_explore_subtitle_.at(9), done.easy_completed, Colours::UI_explore_difficulty_2},
        {Text_Data::MENU_explore_subtitle_.at(13), done.auto_completed, Colours::UI_explore_difficulty_1_a},
    };
    float y = 60;
    for (const auto& band : bands) {
        add_cell(page, {band.label, 100, y, Align::left, band.colour, row_size});
        add_cell(page, {fmt::format("{}", band.value), -100, y, Align::right, band.colour, row_size});
        y -= 15;
    }
}

/// Does nothing while the wheel is being turned by a drag that began on the button.
void unless_swiping(Button& button, std::string name, void (*action)()) {
    // The flag is read when the button's action runs, not when the button is built. `action` is a
    // bare function pointer, so the actions take what they need from shared state instead of
    // captures.
    button.named(std::move(name)).does([action] {
        if (!Menu_drag_to_rotate::swiping) {
            action();
        }
    });
}

// The search term is the player's id, while the download is asked for by name. The search fields
// are set first, so code that reads them once the download has begun finds this search.
void show_my_levels() {
    Explore_Manager::current_search_TERM = GameServiceManager::player_ID;
    Explore_Manager::current_search_type = 3;
    Explore_Manager::current_EXPLORE_search_type = 1;
    Explore_Manager::download_SEARCH_ALL_info(GameServiceManager::playerName, 1);
}

void show_followers() {
    POP_UP_generic::create_FOLLOWERS_popup(Text_Data::EXPLORE_followers, false);
}

void add_buttons(Node& page, const MyPlayerRecord& me) {
    constexpr float button_scale = 0.6F;
    // A player without uploaded levels, or whose record has not come yet, skips this branch and
    // gets the create button alone.
    if (me.creator_number_levels != 0) {
        Button& levels = make_dynamic_button(page, Width::long_400, Content::explore_random, Paint::explore,
                                             Across::centre, Height::y_minus_120);
        levels.node().set_scale(button_scale);
        // Replaces the colour that came with the paint chosen above, if the button's node has an
        // image.
        if (auto* face = levels.node().get<Image>()) {
            face->colour = Colours::UI_my_level_colour;
        }
        unless_swiping(levels, "my levels", show_my_levels);

        // Written only on this branch; for a player without levels the shared count keeps its
        // earlier value.
        Explore_Manager::number_of_followers = static_cast<int>(me.followers.size());
        Button& followers = make_dynamic_button(page, Width::long_400, Content::followers, Paint::explore,
                                                Across::centre, Height::y_minus_60, Face::wireframe);
        followers.node().set_scale(button_scale);
        unless_swiping(followers, "followers", show_followers);
        return;
    }
    Button& create =
        make_dynamic_button(page, Width::long_400, Content::create, Paint::create, Across::centre, Height::y_minus_120);
    create.node().set_scale(button_scale);
    unless_swiping(create, "create", POP_UP_generic::go_to_create_from_anywhere);
}

} // namespace

// The page node has no size and only gives its children an origin and a scale. The shift is in the
// parent's units, hence the factor: page height 61 lands at 61 x 1.6 - 97.6 = 0, the parent's
// centre.
void make_player_level_info(Node& this_parent) {
    Node& page =
        add_rect(this_parent, {0, 0}).scaled(page_scale).at(0, -page_middle_y * page_scale).named("my levels").node();
    const MyPlayerRecord me = my_record();
    add_statistics(page, me);
    add_buttons(page, me);
}

} // namespace zuv::Create_Buttons
