// A competition's times: over the level while it is played, and in the pause pop-up. The in-game solution label,
// made here too, doubles as the daily challenge's target line.

#include "core/game/score.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/widgets/canvas.h"
#include "screens/pause/pause_modes.h"
#include "screens/pause/pause_pop_up.h"
#include "state/store/competition_run.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv {
namespace {

// Shared by the solution label and the speedrun's line of times, so both sit at the same height
// over the level.
constexpr float in_game_y = 455;
constexpr float side_x = 250;
constexpr std::string_view bar = "|";
constexpr float running_time_box = 480;

/// A bar between two values, right-aligned on the left and left-aligned on the right.
struct Row {
    // References to texts that were added to the parent node. The row itself can be dropped after
    // use; callers that need a text later keep its address.
    Text& left;
    Text& centre;
    Text& right;
};

// The alignment in `values` counts only for the bar, as both sides work on copies with their own.
// With `side_x` at 250 the three texts stand at x = -250, 0 and 250 on the same height.
Row add_row(Node& parent, float y, const TextStyle& values, std::string left, std::string right) {
    TextStyle left_style = values;
    left_style.align = Align::right;
    TextStyle right_style = values;
    right_style.align = Align::left;
    Text& centre = add_text(parent, std::string(bar), values).at(0, y);
    Text& left_text = add_text(parent, std::move(left), left_style).at(-side_x, y);
    Text& right_text = add_text(parent, std::move(right), right_style).at(side_x, y);
    return {left_text, centre, right_text};
}

// Zero means that no level has been finished and gives "---"; 7 gives the table's word followed by
// 7.
std::string level_reached(int levels) {
    return levels == 0 ? std::string("---") : fmt::format("{} {}", Text_Data::FOCUS_first_to_finish_level, levels);
}

} // namespace

// Both labels start empty and inactive, and `in_game_text` switches the lower one on when it has
// something to say.
void PausePopUp::make_in_game_texts() {
    Node& canvas = node().add_child("Solution text canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 19;
    solution_text_canvas_ = &canvas;
    text_solution_ = &add_text(canvas, "", styles::plain(UI_layout::fontsize_medium_large_canvas, Colours::pure_white))
                          .at(0, in_game_y);
    text_solution_title_ = &add_text(canvas, "", styles::plain(UI_layout::fontsize_large_canvas, Colours::pure_white))
                                .at(0, in_game_y + 40);
    text_solution_->node().set_active(false);
    text_solution_title_->node().set_active(false);
    // Outside a speedrun and its practice page the three references stay null. The methods that
    // write, colour, show or hide the line test for that, so they can be called in any mode.
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE || pause_modes::in_speedrun_practice()) {
        // The two captions stand in the line until the first times are written over them.
        const Row line =
            add_row(canvas, in_game_y, styles::plain(UI_layout::fontsize_medium_large_canvas, Colours::pure_white),
                    Text_Data::FOCUS_current_time, Text_Data::FOCUS_best_time);
        time_speedrun_left_ = &line.left;
        time_speedrun_centre_ = &line.centre;
        time_speedrun_right_ = &line.right;
    }
}

void PausePopUp::build_competition_board(Node& panel) {
    const TextStyle values = styles::plain(UI_layout::fontsize_medium_large_canvas, Colours::white);
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        // Left empty on purpose: `write_competition_board` fills this row at every pause,
        // including the one that builds it.
        const Row level = add_row(panel, 110, values, "", "");
        focus_current_level_left_ = &level.left;
        focus_current_level_right_ = &level.right;
        // A caption row whose words use the medium size, while its bar is raised to medium plus to
        // match the bar of the totals below.
        add_row(panel, -100, styles::plain(UI_layout::fontsize_medium_canvas, Colours::UI_olympus),
                Text_Data::FOCUS_current_total, Text_Data::FOCUS_best_total)
            .centre.font_size(static_cast<float>(UI_layout::fontsize_medium_plus_canvas));
        // The left total is written again at later pauses. The best total on the right is written
        // here only and stands for as long as the pop-up is kept.
        const Row totals = add_row(panel, -55, styles::plain(UI_layout::fontsize_medium_plus_canvas, Colours::white),
                                   FOCUS_speedrun::C_get_cumulative_time_to_this_level(ScoreManager::Timer()),
                                   FOCUS_speedrun::D_get_cumulative_best());
        speedrun_total_times_left_ = &totals.left;
        speedrun_total_times_right_ = &totals.right;
    } else if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        const Row level = add_row(panel, 35, values, "", "");
        focus_current_level_left_ = &level.left;
        focus_current_level_right_ = &level.right;
        add_row(panel, -20, styles::plain(UI_layout::fontsize_medium_plus_canvas, Colours::UI_olympus),
                Text_Data::FOCUS_current_time, Text_Data::FOCUS_best_level);
    }
}

void PausePopUp::write_competition_board() {
    // These two exist only when a competition's board was built, so in other modes a pause passes
    // through here without effect.
    if (!focus_current_level_left_ || !focus_current_level_right_) {
        return;
    }
    // Read once, so the level's time, the total and the comparison all refer to the same moment.
    const float timer = ScoreManager::Timer();
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        focus_current_level_left_->set_text(FOCUS_speedrun::A_get_current_time(timer));
        focus_current_level_right_->set_text(FOCUS_speedrun::B_get_best_time());
        if (time_speedrun_left_) {
            // Takes over the colour that the line over the level has now, so ahead or behind looks
            // the same in the pop-up as in play.
            focus_current_level_left_->coloured(time_speedrun_left_->colour);
        }
        if (speedrun_total_times_left_) {
            speedrun_total_times_left_->set_text(FOCUS_speedrun::C_get_cumulative_time_to_this_level(timer));
            // Only the result 1 changes the colour. Other results leave it as it is, and the
            // return to white is made by `reset_speedrun_text_colours`.
            if (FOCUS_speedrun::compare_TOTAL_times_at_end_of_level(timer) == 1) {
                speedrun_total_times_left_->coloured(Colours::delete_level);
            }
        }
        // The board now shows these times, so the line over the level goes; `Deactivate` brings it
        // back when play resumes.
        hide_ingame_speedrun_text();
    } else if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        // The level number is 0 at the start of a run, so a pause there shows "---".
        focus_current_level_left_->set_text(level_reached(FOCUS_main::get_current_level_num()));
        focus_current_level_right_->set_text(level_reached(FOCUS_first_to_finish::get_furthest_level()));
    }
}

void PausePopUp::in_game_text_left(std::string_view text) {
    if (!time_speedrun_left_) {
        return;
    }
    time_speedrun_left_->set_text(text);
    // The size, box, place and alignment are set at each write because `add_row` made this text
    // right-aligned at -250 for its caption. The first running time moves it to its own layout,
    // and later writes repeat the same values.
    time_speedrun_left_->font_size(static_cast<float>(UI_layout::fontsize_medium_large_canvas));
    // Left-aligned, the running time keeps its place as its digits change; the box starts far enough to the left
    // that the time ends before the bar.
    time_speedrun_left_->sized(running_time_box, time_speedrun_left_->rect().size().y).at(55, in_game_y);
    time_speedrun_left_->aligned(Align::left);
}

void PausePopUp::in_game_text_right(std::string_view text) {
    if (!time_speedrun_right_) {
        return;
    }
    // Practice has a record of its own, so the test for a missing best must ask the one that
    // belongs to the current mode.
    const bool no_best = pause_modes::in_speedrun_practice() ? FOCUS_speedrun::check_current_best_is_zero_PRACTICE()
                                                             : FOCUS_speedrun::check_current_best_is_zero();
    // Without a best the caller's text is dropped and the placeholder shown, so a record of zero
    // does not appear as a time.
    time_speedrun_right_->set_text(no_best ? FOCUS_speedrun::no_time : text);
    time_speedrun_right_->font_size(static_cast<float>(UI_layout::fontsize_medium_large_canvas));
}

void PausePopUp::change_current_time_colour(int colour_index) {
    if (!time_speedrun_left_) {
        return;
    }
    switch (colour_index) {
    case 0:
        time_speedrun_left_->coloured(Colours::pure_white);
        break;
    case 1:
        time_speedrun_left_->coloured(Colours::delete_level);
        break;
    case -1:
        time_speedrun_left_->coloured(Colours::menu_green);
        break;
    default:
        break;
    }
}

void PausePopUp::reset_speedrun_text_colours() {
    // A run carries its colours from level to level, so level number 3 leaves here unchanged and
    // only number 0 resets. The practice page resets whatever the level number.
    const bool run_start = FOCUS_main::get_current_level_num() == 0 && FOCUS_main::FOCUS_sequential_active;
    if (!time_speedrun_left_ || !(run_start || pause_modes::in_speedrun_practice())) {
        return;
    }
    time_speedrun_left_->coloured(Colours::pure_white);
    time_speedrun_left_->set_text("00:00:00");
    if (speedrun_total_times_left_) {
        // The total belongs to the panel and returns to the white it was built with, while the
        // line over the level returns to pure white.
        speedrun_total_times_left_->coloured(Colours::white);
    }
}

void PausePopUp::hide_ingame_speedrun_text() {
    // Only the nodes are switched off. The texts keep their content and colour, which is why the
    // board can still read the left one's colour while it is hidden.
    for (Text* text : {time_speedrun_left_.get(), time_speedrun_centre_.get(), time_speedrun_right_.get()}) {
        if (text) {
            text->node().set_active(false);
        }
    }
}

void PausePopUp::show_ingame_speedrun_text() {
    for (Text* text : {time_speedrun_left_.get(), time_speedrun_centre_.get(), time_speedrun_right_.get()}) {
        if (text) {
            text->node().set_active(true);
        }
    }
}

void PausePopUp::hide_in_game_text() {
    if (text_solution_) {
        text_solution_->node().set_active(false);
    }
}

void PausePopUp::in_game_text(std::string_view text) {
    if (!text_solution_) {
        return;
    }
    // Activated on each call, as the label starts inactive and `hide_in_game_text` may have
    // switched it off since.
    text_solution_->node().set_active(true);
    text_solution_->set_text(text);
    text_solution_->font_size(static_cast<float>(UI_layout::fontsize_medium_large_canvas));
}

} // namespace zuv
