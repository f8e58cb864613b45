/*
 * Builds the two leaderboard pages and starts the runs from them. Each page maker first lets a
 * lost result be sent again, then describes its run as a Board: the downloaded list and the
 * functions that turn values into text. make_board_page draws the same layout for both from that
 * description. The rows come from the downloaded record while the own row asks the run's code, so
 * the two can differ. A press on the start button goes through start_run, which decides whether
 * the run may begin.
 */
#include "community/entries/level_entry.h"
#include "community/lists/people_lists.h"
#include "community/people/creator_entry.h"
#include "competitions/endurance/endurance_run.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/leaderboard_resend.h"
#include "competitions/pages/page_units.h"
#include "competitions/speedrun/speedrun.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "menu/menu_drag.h"
#include "popups/messages/notifications.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/competition_countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace zuv::Create_Buttons {
namespace {

using BUTTONS::FocusRun;
using POP_UP_generic::Message;

constexpr float first_row_y = 210;
// Row n stands at 210 - 20 * (n - 1), so row 1 is at 210 and row 10 at 30.
constexpr float row_pitch = 20;
constexpr float own_row_y = -35;
constexpr float row_font_size = 14;
/// The name's box starts at the left and runs up to the result, which ends at the right; the reward stands beyond.
constexpr float name_left = -150;
constexpr float name_width = 150;
constexpr float result_right = 75;
constexpr float result_width = 90;
constexpr float reward_x = 100;
/// The number that the end-of-competition notice uses for its heading, by run.
constexpr int speedrun_heading = 0;
constexpr int endurance_heading = 2;

/// What a board shows of one kind of run.
struct Board {
    FocusRun run;
    // A reference to the downloaded list, not a copy: a Board is good only while that list lives.
    // Both page makers pass a list of Explore_Manager.
    const Explore_Manager::RecordList<CompetitionRecord>& list;
    // The row given here counts from zero, unlike the place number that add_rows shows.
    std::function<std::string(const CompetitionRecord&, std::size_t row)> result;
    std::function<std::string()> own_result;
};

// A level of 0 or less counts as no result and shows as dashes. Both the board's rows and the
// player's own row pass through here, so they look alike.
std::string level_text(int level) {
    return level > 0 ? fmt::format("{} {}", Text_Data::FOCUS_first_to_finish_level, level) : std::string("---");
}

// The box is placed by its centre, hence half the width: -150 + 150 / 2 = -75. A row of size 14
// gets 14 * 0.6 = 8.4 as its shrink_to.
Text& add_name(Node& page, std::string name, float y, float size, Colour colour) {
    return add_text(page, std::move(name),
                    {.size = size,
                     .colour = colour,
                     .align = Align::left,
                     .character_spacing = UI_layout::main_font_kerning,
                     .wrap = false,
                     .shrink_to = size * 0.6F})
        .sized(name_width, 24)
        .at(name_left + name_width / 2, y);
}

// The counterpart of add_name, measured from the right edge: the centre is 75 - 90 / 2 = 30, and
// right alignment lines the results up at 75.
Text& add_result(Node& page, std::string result, float y, float size, Colour colour) {
    return add_text(page, std::move(result),
                    {.size = size,
                     .colour = colour,
                     .align = Align::right,
                     .character_spacing = UI_layout::main_font_kerning,
                     .wrap = false,
                     .shrink_to = size * 0.6F})
        .sized(result_width, 24)
        .at(result_right - result_width / 2, y);
}

// The order of the tests matters: the first row keeps the winner's colour even when the player
// holds it. The player's green comes next, and only then does the place decide, with 10 still
// white and 11 not.
Colour row_colour(int row, std::string_view name) {
    if (row == 1) {
        return Colours::UI_focus_winners;
    }
    // Without the test for an empty player name, every unfilled row below the first would match
    // and turn green.
    if (!GameServiceManager::playerName.empty() && name == GameServiceManager::playerName) {
        return Colours::menu_green;
    }
    return row <= 10 ? Colours::white : Colours::UI_olympus;
}

/// The competition-winner or chat-winner badge behind a leaderboard name; an empty name names nobody.
void check_if_previous_winner(Node& page, std::string_view name_to_check, Text& winner, float y) {
    if (name_to_check.empty()) {
        return;
    }
    // The remote value may be absent, so it is tested before it is read.
    const auto names = [name_to_check](const RemoteVariables::Text& remote) {
        return remote && !remote->empty() && *remote == name_to_check;
    };
    // The badge stands 8 units past the end of the text, whose width includes the place number. A
    // text 100 wide puts it at -150 + 100 + 8 = -42; one wider than its box is held to 150, which
    // gives 8.
    const float x = name_left + std::min(winner.width(), name_width) + 8;
    // A name found in both lists gets only the competition badge.
    if (std::ranges::any_of(RemoteVariables::WINNER, names)) {
        BUTTONS::add_leaderboard_winner_to_creator_name(page, x, y);
    } else if (std::ranges::any_of(RemoteVariables::DISCORD_WINNER, names)) {
        BUTTONS::add_discord_winner_to_creator_name(page, x, y);
    }
}

void add_rows(Node& page, const Board& board) {
    // Before any board has come, every row stands empty.
    const CompetitionRecord record = board.list && !board.list->empty() ? board.list->front() : CompetitionRecord{};
    // The row counts from 1 for the place number, the colour and the reward code, while `at`
    // counts from 0 for the record's arrays.
    for (int row = 1; row <= CompetitionRecord::row_count; ++row) {
        const auto at = static_cast<std::size_t>(row - 1);
        const std::string& name = record.winner_name.at(at);
        const float y = first_row_y - row_pitch * static_cast<float>(row - 1);
        const Colour colour = row_colour(row, name);
        // The text is kept because the badge is placed by its width.
        Text& name_text = add_name(page, fmt::format("{}. {}", row, name), y, row_font_size, colour);
        add_result(page, board.result(record, at), y, row_font_size, colour);
        // The place itself serves as the reward code: row 3 shows the third entry of the place
        // rewards. Rows past 10 carry no badge, in step with the change of colour in row_colour.
        if (row <= 10) {
            deltas_object(page, reward_x, y, row);
        }
        // The badge follows the name alone, not its number.
        check_if_previous_winner(page, name, name_text, y);
    }
}

// Drawn whether or not the board lists the player, and before any board has come, since nothing
// here reads the list.
void add_own_row(Node& page, const Board& board) {
    const auto size = static_cast<float>(UI_layout::details_world_font_size + 1);
    add_name(page, GameServiceManager::playerName, own_row_y, size, Colours::menu_green);
    add_result(page, board.own_result(), own_row_y, size, Colours::menu_green);
}

// Gives the label its first text only; make_board_page hands it to the countdown component
// together with the line beneath.
Text& reward_countdown_timer(Node& page) {
    return add_text(page, "02:13:53:35",
                    {.size = static_cast<float>(UI_layout::fontsize_small_medium_canvas),
                     .colour = Colours::UI_olympus,
                     .weight = Weight::bold,
                     .character_spacing = UI_layout::main_font_kerning,
                     .wrap = false})
        .sized(300, 30)
        .at(0, 262);
}

Text& reward_countdown_text(Node& page) {
    return add_text(page, "",
                    {.size = row_font_size,
                     .colour = Colours::UI_olympus,
                     .character_spacing = UI_layout::main_font_kerning,
                     .wrap = false,
                     .shrink_to = 8})
        .sized(300, 20)
        .at(0, 241);
}

/// The start of a run: refused while the menu turns, before the first worlds are open, and once the competition
/// has ended.
void start_run(FocusRun run) {
    // start_speedrun clears play_button_active, so a second press while the levels load ends here
    // without a message. The refusals below tell the player why.
    if (Menu_drag_to_rotate::swiping || !Create_Main_Menu::play_button_active) {
        return;
    }
    if (!Create_Main_Menu::core_play_worlds_open) {
        POP_UP_generic::notifications(Text_Data::NOTIFICATIONS_online_level_locked_01,
                                      Text_Data::NOTIFICATIONS_online_level_locked_02, Message::competition_locked, 1);
        return;
    }
    // Exactly 0 left already counts as ended. The notice gets no text of its own, only the heading
    // number that fits the run.
    if (SaveDataManager::get_time_left_until_next_completed_comp() <= 0) {
        POP_UP_generic::notifications("", "", Message::competition_countdown,
                                      run == FocusRun::speedrun ? speedrun_heading : endurance_heading);
        return;
    }
    if (run == FocusRun::speedrun) {
        FOCUS_speedrun::start_speedrun();
        return;
    }
    FOCUS_first_to_finish::start_first_to_finish();
    FOCUS_first_to_finish::FURTHEST_LEVEL_ACHIEVED = false;
}

// The shift moves everything on the page together: the first row at 210 ends up 210 - 75 = 135
// page units above the parent's centre, and the own row at -35 ends up 110 below it.
void make_board_page(Node& this_parent, const Board& board) {
    Node& page = page_in_units(this_parent, board_shift);
    add_rows(page, board);
    add_own_row(page, board);
    Text& timer = reward_countdown_timer(page);
    Text& under = reward_countdown_text(page);
    page.add<olympus_countdown_completed>().set_countdown_text(1, timer, under);
    // The number of the run picks the tile, so the values of FocusRun must keep matching what
    // create_focus_button expects.
    Node& start = BUTTONS::create_focus_button(page, static_cast<int>(board.run));
    // The tile is made for the canvas; on the page it stands smaller, clear of the own row.
    start.set_scale(1.05F);
    start.set_position(0, -105);
    // Only the run is copied into the handler. The Board is a temporary of the page maker and is
    // gone by the time the button is pressed, so capturing it by reference would dangle.
    start.get<Button>()->does([run = board.run] { start_run(run); });
}

} // namespace

// The check comes before the drawing and changes nothing on the page: the rows still show the
// board as it was downloaded.
void make_speedrun_page(Node& this_parent) {
    check_whether_to_upload_speedrun_time_again();
    make_board_page(this_parent, {.run = FocusRun::speedrun,
                                  .list = Explore_Manager::SPEEDRUN_,
                                  .result =
                                      [](const CompetitionRecord& record, std::size_t row) {
                                          // A time of 0 marks a row without a result and shows the
                                          // run's no_time text instead of being formatted as a
                                          // time.
                                          const float time = record.winner_time.at(row);
                                          return time == 0 ? std::string(FOCUS_speedrun::no_time) : player_time(time);
                                      },
                                  .own_result = [] { return FOCUS_speedrun::D_get_cumulative_best(); }});
}

// The same steps as for the speedrun, with levels in place of times; both columns use level_text,
// so a missing level reads the same in each.
void make_endurance_page(Node& this_parent) {
    check_whether_to_upload_endurance_best_level_again();
    make_board_page(this_parent,
                    {.run = FocusRun::endurance,
                     .list = Explore_Manager::FIRST_TO_FINISH_,
                     .result = [](const CompetitionRecord& record,
                                  std::size_t row) { return level_text(record.winner_furthest.at(row)); },
                     .own_result = [] { return level_text(FOCUS_first_to_finish::get_furthest_level()); }});
}

} // namespace zuv::Create_Buttons
