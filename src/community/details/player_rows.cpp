/*
 * Builds the list of completing players and the pieces both pop-ups share, and formats their
 * numbers. The current level's lists are parallel: one index means the same player in each, and
 * store_players_lists replaces them together. add_player_list first picks the indices with a name,
 * then finds the best taps and time among them, and only then builds the rows, which compare their
 * own values with those bests. A list may end before the names do, in which case the row leaves
 * that column out.
 */
#include "community/details/player_rows.h"

#include "community/details/level_details.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/level_record.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zuv::level_details {
namespace {

using namespace SaveDataManager;

/// The columns of a row and of the targets above the list: the name from the left edge, the taps and the time
/// ending at these right edges, and the reaction at the right.
constexpr float name_x = -125;
// The usual name box spans -225 to -25. Mine on the leaderboard starts at -184.5, which leaves
// about 40 more on the left for the heart.
constexpr float my_name_x = -92;
constexpr Vec2 name_box{200, 40};
constexpr Vec2 my_name_box{185, 40};
constexpr float taps_right = 50;
constexpr float time_right = 175;
constexpr float number_width = 150;
constexpr float reaction_x = 215;
constexpr float reaction_size = 50;
constexpr float row_font = 25;
// A player listed under this name keeps the grey of the row style and is never marked as a liker.
constexpr std::string_view nameless = "?";

// Without wrapping, a long name stays on its one line and shrinks, down to 14, instead of running
// into the next row.
TextStyle row_style(Align align) {
    TextStyle style = styles::plain(static_cast<int>(row_font), Colours::default_button, align);
    style.wrap = false;
    style.shrink_to = 14;
    return style;
}

// Texts are placed by their centre, so half the width is taken off the right edge: taps ending at
// 50 are centred at -25, times ending at 175 at 100.
Text& add_number(Node& parent, std::string text, float right_edge, const TextStyle& style) {
    return add_text(parent, std::move(text), style).sized(number_width, 40).at(right_edge - number_width / 2, 0);
}

// Gives null past the end of a list instead of reading beyond it, and callers then skip that
// value. The pointer leads into the list itself and holds only until the list is changed.
template <typename T>
const T* entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

bool liked(const std::string& name) {
    return std::ranges::find(CURRENT_PLAYERS_LIKED, name) != CURRENT_PLAYERS_LIKED.end();
}

/// The service's numbers may be anything in a mangled answer, and one beyond an int's range has no int to become.
int whole(double value) {
    // Clamping comes before the cast, since converting a double outside int's range is undefined;
    // 1e9 fits a 32-bit int. nearbyint follows the current rounding mode, by default half to even:
    // 12.5 gives 12 and 37.5 gives 38.
    constexpr double limit = 1e9;
    return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}

// The target is held in seconds but the players' times in hundredths. Rounding to whole hundredths
// lets the two be compared as ints: 12.34 seconds becomes 1234, although the float is not exact.
int target_time_hundredths() {
    return whole(static_cast<double>(CURRENT_ONLINE_LEVEL_PERFECT_TIME) * 100);
}

} // namespace

std::string format_time(float seconds) {
    // Split from whole hundredths, so that a time just short of a second never shows 100 hundredths.
    const int hundredths = whole(static_cast<double>(seconds) * 100);
    // 83.45 seconds are 8345 hundredths: 1 minute, 83 % 60 = 23 seconds and 45 hundredths, so
    // "01:23:45". 59.999 rounds to 6000 and shows "01:00:00". Minutes do not wrap: 6000 seconds
    // show "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

// The early return keeps the division away from zero. 3 likes from 8 completions are 37.5, shown
// as 38. More likes than completions give more than 100, as nothing caps the result there.
int quality(int likes, int completions) {
    if (completions < 1) {
        return 0;
    }
    return whole(static_cast<double>(likes) / completions * 100);
}

void store_players_lists(const LevelRecord& level) {
    // All five lists are replaced in one go, so nothing of the level shown before is left beside
    // the new names.
    CURRENT_PLAYERS_COMPLETED = level.players_completed;
    CURRENT_PLAYERS_LIKED = level.players_liked;
    CURRENT_PLAYERS_TIME = values_sent(level.players_time, level.players_time_sent);
    CURRENT_PLAYERS_TAPS = values_sent(level.players_taps, level.players_taps_sent);
    CURRENT_PLAYERS_REACTIONS = level.players_reactions;
}

namespace {

/// The smallest taps and time of the listed players, each at most a million.
struct Bests {
    // The starting values are also the cap. If nobody sent a value they stay at a million, and a
    // row with more than a million matches no best and is not highlighted.
    int taps = 1000000;
    int time = 1000000;
};

/// The places of the completing players in the current level's lists. The empty name stands for no list at all and
/// is not a player.
std::vector<std::size_t> listed_players() {
    // Holds indices instead of names, because the other lists are read with the same index. For
    // the names "", "A", "B" it gives 1 and 2: the rows are numbered 1 and 2, yet their values
    // come from places 1 and 2, not 0 and 1.
    std::vector<std::size_t> listed;
    for (std::size_t index = 0; index < CURRENT_PLAYERS_COMPLETED.size(); ++index) {
        if (!CURRENT_PLAYERS_COMPLETED[index].empty()) {
            listed.push_back(index);
        }
    }
    return listed;
}

// Goes through the listed players only, so a value stored beside an empty name cannot become a
// best that no row shows.
Bests bests_of_players() {
    Bests bests;
    for (const std::size_t index : listed_players()) {
        if (const int* taps = entry(CURRENT_PLAYERS_TAPS, index)) {
            bests.taps = std::min(bests.taps, *taps);
        }
        if (const int* time = entry(CURRENT_PLAYERS_TIME, index)) {
            bests.time = std::min(bests.time, *time);
        }
    }
    return bests;
}

} // namespace

Image& add_reaction(Node& row, int reaction, bool mine) {
    // A fully transparent image that only holds the place at the row's right end; the emoji is
    // drawn in a child of it.
    Image& face = add_image(row, {}, Colours::white.with_alpha(0))
                      .sized(reaction_size, reaction_size)
                      .at(reaction_x, 0)
                      .named("reaction");
    if (mine) {
        // My own reaction is changed here: the reactions pop-up shows the chosen one on this picture.
        Ref<ReactionPicture> picture = &add_reaction_picture(face.node(), reaction, reaction_size);
        make_button(face, "reaction").does([picture] {
            // The press is ignored while play_button_active is off or once the picture is no
            // longer there; otherwise the pop-up is given the picture it has to update.
            if (Create_Main_Menu::play_button_active && picture) {
                POP_UP_generic::create_level_reactions(false, 0, picture);
            }
        });
        return face;
    }
    // The others' let a drag of the list through.
    face.decorative();
    // With no emoji to show, the transparent image is still returned, so the caller gets a valid
    // reference either way.
    const std::string_view emoji = reaction_emoji(reaction);
    if (!emoji.empty()) {
        add_text(face.node(), std::string(emoji), styles::plain(36, Colours::pure_white)).stretched();
    }
    return face;
}

namespace {

/// The row of the player at `index` of the lists, shown as number `position` from 1, under the list's container.
PlayerRow add_player_row(Node& container, std::size_t index, std::size_t position, const Bests& bests, RowKind kind) {
    const std::string& player = CURRENT_PLAYERS_COMPLETED[index];
    // While my own name is still empty, no row counts as mine.
    const bool mine = !GameServiceManager::playerName.empty() && player == GameServiceManager::playerName;
    Node& row = add_rect(container, {115, 20}).named("player_details").node();

    // Only my row on a leaderboard loses its number and takes the narrower, shifted box; in the
    // details my row is laid out like the others.
    const bool own_place = kind == RowKind::leaderboard && mine;
    Text& name = add_text(row, own_place ? player : fmt::format("{}. {}", position, player), row_style(Align::left))
                     .sized(own_place ? my_name_box.x : name_box.x, name_box.y)
                     .at(own_place ? my_name_x : name_x, 0);
    // The first of several colours: a best value that beats the target overrides it, and the
    // liker's colour at the end overrides both.
    name.coloured(player == nameless ? Colours::default_button : Colours::white);

    // A missing entry adds no picture at all, not even on my row. An entry that stands for no
    // reaction still gets one.
    if (const int* reaction = entry(CURRENT_PLAYERS_REACTIONS, index)) {
        add_reaction(row, *reaction, mine);
    }
    if (const int* taps = entry(CURRENT_PLAYERS_TAPS, index)) {
        Text& shown = add_number(row, std::to_string(*taps), taps_right, row_style(Align::right));
        // Every row that ties for the best is highlighted. The target must be beaten, not met:
        // with a target of 12, a best of 12 turns white, while 11 gives the number and the name
        // the better-than-perfect colour.
        if (*taps == bests.taps) {
            shown.coloured(Colours::white);
            if (bests.taps < CURRENT_ONLINE_LEVEL_PERFECT_TAPS) {
                shown.coloured(Colours::UI_explore_better_than_perfect);
                name.coloured(Colours::UI_explore_better_than_perfect);
            }
        }
    }
    if (const int* time = entry(CURRENT_PLAYERS_TIME, index)) {
        // The stored time is in hundredths and format_time takes seconds: 1234 becomes 12.34 and
        // shows "00:12:34".
        Text& shown =
            add_number(row, format_time(static_cast<float>(*time) / 100), time_right, row_style(Align::right));
        if (*time == bests.time) {
            shown.coloured(Colours::white);
            // Both sides are whole hundredths here, so a time equal to the target does not count
            // as better.
            if (bests.time < target_time_hundredths()) {
                shown.coloured(Colours::UI_explore_better_than_perfect);
                name.coloured(Colours::UI_explore_better_than_perfect);
            }
        }
    }
    // Done last, because it replaces the whole text, number included, and its colour must win over
    // those set above.
    if (kind == RowKind::details && player != nameless && liked(player)) {
        name.set_text(fmt::format("😍 {}", player));
        name.coloured(Colours::UI_explore);
    }
    return {row, name, mine};
}

} // namespace

// The rows are built in the order of the stored names, without sorting by taps or time. The
// returned view lets the caller set the scroll position.
ScrollView& add_player_list(Node& panel, const ListPlace& place, RowKind kind,
                            const std::function<void(const PlayerRow&)>& on_my_row) {
    const std::vector<std::size_t> players = listed_players();
    // A cell of 20 and a spacing of 30 make the 50 that each row takes, the same figure as the
    // multiplier. The count is that of the listed players, so empty names take up no room.
    ScrollView& list = BUTTONS::scrolling_canvas(panel, {.num_levels_float = static_cast<float>(players.size()),
                                                         .cell_size = {115, 20},
                                                         .spacing = {0, 30},
                                                         .num_columns = 1,
                                                         .scroller_buttons_size_multiplier = 50,
                                                         .scroller_constant = place.constant,
                                                         .start_corner = 3,
                                                         .y_pos = place.y,
                                                         .y_height = place.height});
    Node& container = list.content()->node();
    // Must be known before the first row is built, since each row compares its values with the
    // bests of the whole list.
    const Bests bests = bests_of_players();
    for (std::size_t position = 1; position <= players.size(); ++position) {
        const PlayerRow row = add_player_row(container, players[position - 1], position, bests, kind);
        // The callback defaults to empty, and calling an empty std::function throws, hence the
        // test. Should my name be listed twice, it runs for both rows.
        if (row.mine && on_my_row) {
            on_my_row(row);
        }
    }
    return list;
}

// Uses the rows' own right edges, so the targets stand straight above the players' taps and times.
// The time target is already in seconds and goes to format_time unscaled.
void add_targets(Node& panel, float y) {
    const TextStyle left = styles::details_left;
    TextStyle right = styles::details;
    right.align = Align::right;
    add_text(panel, Text_Data::EXPLORE_level_quality_word_[9], left).sized(200, 40).at(name_x, y);
    add_text(panel, std::to_string(CURRENT_ONLINE_LEVEL_PERFECT_TAPS), right)
        .sized(number_width, 40)
        .at(taps_right - number_width / 2, y);
    add_text(panel, format_time(CURRENT_ONLINE_LEVEL_PERFECT_TIME), right)
        .sized(number_width, 40)
        .at(time_right - number_width / 2, y);
}

void add_promote_button(Node& panel, GameServiceManager::PromotionCheck check) {
    using namespace BUTTONS;
    // The kind of check is captured by value, as the handler runs long after this function has
    // returned.
    once_open(make_dynamic_button(panel, Width::corner_square, Content::promote, Paint::explore, Across::right,
                                  Height::y_440, Face::wireframe)
                  .named("promote")
                  .scaled(0.75F),
              [check] { GameServiceManager::get_promoted_level_numbers_CHECK_(static_cast<int>(check), 0); });
}

} // namespace zuv::level_details
