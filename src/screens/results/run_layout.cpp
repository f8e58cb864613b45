#include "community/downloads/explore_manager.h"
#include "competitions/endurance/endurance_run.h"
#include "core/game/score.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "music/sound_effects.h"
#include "popups/messages/notifications.h"
#include "screens/results/results_screen.h"
#include "screens/results/ring_parts.h"
#include "screens/results/run_levels.h"
#include "screens/share/screen_capture.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using namespace BUTTONS;

constexpr float column_x = 235;

int run_parts() {
    return FOCUS_speedrun::SPEEDRUN_ACTIVE ? FOCUS_speedrun::level_count : FOCUS_first_to_finish::level_count;
}

/// Two values side by side with a bar between them, as a run compares this try with the best.
struct Row {
    Text& left;
    Text& right;
};

Row add_row(Node& panel, float y, int size, Colour colour, std::string left, std::string right) {
    Text& left_text = add_text(panel, std::move(left), styles::plain(size, colour, Align::right)).at(-column_x, y);
    Text& right_text = add_text(panel, std::move(right), styles::plain(size, colour, Align::left)).at(column_x, y);
    add_text(panel, "|", styles::plain(size, colour, Align::centre)).at(0, y);
    return {left_text, right_text};
}

Colour lead_colour(int lead) {
    if (lead > 0) {
        return Colours::delete_level;
    }
    return lead < 0 ? Colours::menu_green : Colours::white;
}

std::string level_words(int level) {
    return fmt::format("{} {}", Text_Data::FOCUS_first_to_finish_level, level);
}

} // namespace

/// A level of a competition run ends on the run's ring, which goes on to the next level, and on the run's times or
/// levels against the best.
void Win_Menu_Manager_2::base_buttons_and_text_SPEEDRUN_and_FIRST_TO_FINISH() {
    Node& panel = *pop_back_;
    make_dynamic_button(panel, Width::edge_square, Content::close, Paint::white, Across::centre, Height::large_footer)
        .named("exit")
        .does(*this, [this] { run_close(); });
    hide_button();

    Node& ring = add_run_ring(run_parts());
    add_image(ring, icon("play_arrow"), Colours::white).decorative().sized(450, 450);
    make_button(*ring.get<Image>(), "next").does(*this, [this] { OnNextLevelPressed_SPEEDRUN_FIRST_TO_FINISH(); });

    if (!Explore_Manager::my_level) {
        make_dynamic_button(panel, Width::corner_square, Content::leaderboard, Paint::plain, Across::right,
                            Height::below_large_top, Face::wireframe)
            .named("level info")
            .scaled(0.8F)
            .does([] {
                POP_UP_generic::notifications(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME,
                                              SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME,
                                              POP_UP_generic::Message::community_level);
            });
    }
    level_complete_titles_text();

    const int level = FOCUS_main::current_level_number;
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        speedrun_times();
    } else {
        add_row(panel, -230, UI_layout::fontsize_medium_plus_canvas, Colours::UI_olympus, Text_Data::FOCUS_current_time,
                Text_Data::FOCUS_best_level);
        best_total_right_ = &add_row(panel, -185, UI_layout::fontsize_medium_plus_canvas, Colours::white,
                                     level_words(level + 1), level_words(FOCUS_first_to_finish::get_furthest_level()))
                                 .right;
    }
    add_bits_badge();
}

/// This level's time and its best above the ring; the run so far and the best run below it. They are read before
/// this level's time joins the run.
void Win_Menu_Manager_2::speedrun_times() {
    using namespace FOCUS_speedrun;
    Node& panel = *pop_back_;
    const float timer = ScoreManager::Timer();
    const Row level = add_row(panel, 210, UI_layout::fontsize_medium_large_canvas, Colours::white,
                              A_get_current_time(timer), B_get_best_time());
    level.left.coloured(lead_colour(compare_times_at_end_of_level(timer)));

    add_row(panel, -230, UI_layout::fontsize_medium_plus_canvas, Colours::UI_olympus, Text_Data::FOCUS_current_total,
            Text_Data::FOCUS_best_total);
    const Row totals = add_row(panel, -185, UI_layout::fontsize_medium_plus_canvas, Colours::white,
                               C_get_cumulative_time_to_this_level(timer), D_get_cumulative_best());
    best_total_right_ = &totals.right;
    const int total_lead = compare_TOTAL_times_at_end_of_level(timer);
    if (total_lead > 0) {
        spdlog::debug("DID RED HERE");
    }
    totals.left.coloured(lead_colour(total_lead));
    if (FOCUS_main::current_level_number == level_count - 1 && E_check_if_best_time_total(timer)) {
        add_text(panel, Text_Data::FOCUS_new_best_time,
                 styles::plain(UI_layout::fontsize_medium_canvas, Colours::menu_green, Align::centre))
            .at(0, -140);
        totals.left.coloured(Colours::menu_green);
    }
}

/// After a run's last speedrun levels, or a new furthest level, the competition's leaderboards have news.
void Win_Menu_Manager_2::run_close() {
    using MENUS::CURRENT_SUB;
    if (FOCUS_first_to_finish::refresh_page_on_leaving()) {
        return;
    }
    if (MENUS::current_menu_sub == CURRENT_SUB::FOCUS_SPEEDRUN && FOCUS_main::current_level_number > 4) {
        Explore_Manager::download_focus_data(2);
        return;
    }
    POP_UP_generic::close_pop_up();
}

void Win_Menu_Manager_2::add_existing_SPEEDRUN_win_segments() {
    for (int part = 0; part < FOCUS_main::current_level_number && part < FOCUS_speedrun::level_count; ++part) {
        win_daily_segment_[static_cast<std::size_t>(part)] =
            &ring_parts::add_part(*win_daily_button_, FOCUS_speedrun::level_count, part, Colours::UI_olympus,
                                  daily_ring_size)
                 .node();
    }
}

void Win_Menu_Manager_2::add_existing_ENDURANCE_win_segments() {
    for (int part = 0; part < FOCUS_main::current_level_number && part < FOCUS_first_to_finish::level_count; ++part) {
        win_daily_segment_[static_cast<std::size_t>(part)] =
            &ring_parts::add_part(*win_daily_button_, FOCUS_first_to_finish::level_count, part, Colours::UI_olympus,
                                  daily_ring_size)
                 .node();
    }
}

void Win_Menu_Manager_2::update_furthest_level_text() {
    if (best_total_right_) {
        best_total_right_->set_text(level_words(FOCUS_first_to_finish::get_furthest_level()));
    }
}

/// The part of the level just finished: the run has already moved past it.
void Win_Menu_Manager_2::add_run_win_segment() {
    const int finished = FOCUS_main::current_level_number;
    const int parts = run_parts();
    if (!win_daily_button_ || finished < 1 || finished > parts) {
        return;
    }
    win_daily_segment_[static_cast<std::size_t>(finished - 1)] =
        &ring_parts::add_part(*win_daily_button_, parts, finished - 1, Colours::UI_olympus, daily_ring_size)
             .named("run part")
             .node();
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        sounds->play_win_circle_segment(1);
    }
}

/// No advert comes between the levels of a run.
void Win_Menu_Manager_2::OnNextLevelPressed_SPEEDRUN_FIRST_TO_FINISH() {
    // Once the player has left, the ring and the key stay live under the fade: the run is over for them.
    if (!FOCUS_main::FOCUS_sequential_active) {
        return;
    }
    const int next = FOCUS_main::current_level_number;
    if (next >= run_parts()) {
        // The run is over: its leaderboard has news, and the answer closes the results.
        Explore_Manager::download_focus_data(2);
        return;
    }
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        FOCUS_speedrun::reset_cumulative_for_just_this_level();
    }
    if (!competition_runs::play_next_level_pre_loaded(next)) {
        return;
    }
    clear_reveal();
    TUTORIALS::TUTORIAL_hide_tap_screen();
    Screen_capture::clear_data_when_leaving_level();
    POP_UP_generic::close_select_current();
}

} // namespace zuv
