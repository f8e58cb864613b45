/*
 * Turns the event of a completed level into the results panel. Activate sorts the play into a
 * daily challenge, a competition run, an editor test or a normal level, and for the last tells a
 * real completion from a watched solution. The layout is built first, then the result is stored or
 * the old records are looked up, and only then are the records and goal marks drawn from result_.
 * The static win_screen_type and show_slam_images steer the layout and the marks, so they are set
 * before either. Solution_Manager's flags are read along the way and reset near the end.
 */
#include "screens/results/results_screen.h"

#include "community/downloads/explore_manager.h"
#include "community/lists/search_settings.h"
#include "competitions/state/competition_index.h"
#include "core/disc/level_generator.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "music/music_clock.h"
#include "popups/instant_replay/instant_replay.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/questions/questions.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/share/screen_capture.h"
#include "screens/share/share_card.h"
#include "state/date_time.h"
#include "state/levels/worlds.h"
#include "state/play_time.h"
#include "state/remote/remote_variables.h"
#include "state/runs/editor_best_plays.h"
#include "state/store/account.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/texts/taps_words.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using namespace BUTTONS;
using POP_UP_generic::POPUP_TYPE;

/// The taps-solution tutorial's card on the results screen.
constexpr int results_tutorial_card = 23;
// The next button is created at 1 - 0.1 = 0.9 of its size, so its resting size, a tenth higher, is
// exactly 1.0.
constexpr float pulse_rest = 0.1F;
// Handed to the pulsing component, and measured from the same 0.9 start as the rest value, so it
// has to stay above pulse_rest for a visible swell.
constexpr float pulse_peak = 0.2F;

// Both flags can be set at once, when one play solves both goals; either is enough to make this a
// watched solution.
bool played_back() {
    return Solution_Manager::solution_playback_taps || Solution_Manager::solution_playback_time;
}

/// A level started from a competition page other than the title holder's counts in the competition's list.
bool on_a_competition_page() {
    // The menu type alone is not enough: the title holder's page is a competitions page too, and
    // its levels are looked up in the community list.
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions &&
           MENUS::current_menu_sub != MENUS::CURRENT_SUB::FOCUS_TOUCH_OF_GOD;
}

// The answer depends on when it is asked. choose_kind asks before the result is stored, to learn
// how the level stood before this play; on levels that are not built in, Activate asks again after
// storing. Any mode but OFFLINE is looked up by upload id, so the editor must not come here.
bool completed_before(GAMEMODE mode) {
    using namespace SaveDataManager;
    if (mode == GAMEMODE::OFFLINE) {
        return GetDataForCurrentLevel().completed;
    }
    return check_if_level_played_before(on_a_competition_page() ? PlayedList::competition : PlayedList::community,
                                        CURRENT_ONLINE_LEVEL_UPLOAD_ID);
}

/// The day of the month and whether the month is odd: which of the daily levels was played.
void report_daily_completion() {
    // The time is cut to whole days because year_month_day converts from a day count. The 14th of
    // March is sent as "level = 14 option = 1", the 14th of April as "level = 14 option = 0".
    const auto today = std::chrono::floor<std::chrono::days>(SaveDataManager::current_date_now());
    const std::chrono::year_month_day date{today};
    AnalyticsManager::SendEvent(
        AnalyticsManager::ANALYTIC_ID::DAILY_level_completed,
        {{"level_number ", fmt::format("level = {} option = {}", unsigned(date.day()), unsigned(date.month()) % 2)}});
}

} // namespace

void Win_Menu_Manager_2::on_create() {
    editor_best_plays::forget();
    // With no listener the event opens no panel at all while a video is recorded. The flag is read
    // once, on creation, so switching it later changes nothing for this object.
    if (!GlobalSettings::VIDEO_RECORDING) {
        EventsManager::AddListener<OnLevelCompleteEvent>(*this,
                                                         [this](const OnLevelCompleteEvent& evt) { Activate(evt); });
    }
}

// Used only for plays that are neither daily nor part of a run. It needs mode_, and must run while
// the playback flags still stand, since they alone tell a watched solution from the player's own
// completion.
void Win_Menu_Manager_2::choose_kind() {
    if (mode_ != GAMEMODE::LEVEL_EDITOR) {
        this_level_completed_ = completed_before(mode_);
    }
    // A playback of a level not completed before becomes playback_new, which hides the records and
    // disables sharing and the next level; on a completed level it becomes playback_known, which
    // shows the records. Neither reveals goals as newly earned.
    if (played_back()) {
        win_screen_type = this_level_completed_ ? playback_known : playback_new;
        show_slam_images = false;
    } else {
        win_screen_type = completion;
        show_slam_images = true;
    }
    // Picks the title's wording. Taps alone gives true; time alone, or both flags together, gives
    // false and so the time solution's title.
    if (win_screen_type == playback_new) {
        taps_solution_text_complete_ =
            Solution_Manager::solution_playback_taps && !Solution_Manager::solution_playback_time;
    }
}

// Runs once for each completion event, and its order matters: the kind, then the panel, then the
// layout, then the result, then whatever shows the result. Moving a step up tends to make it read
// values left by the previous screen, because the members and statics outlive a panel.
void Win_Menu_Manager_2::Activate(const OnLevelCompleteEvent& evt) {
    using namespace SaveDataManager;
    mode_ = evt.mode;
    this_level_coins_ = evt.coinsInLevel;
    // A success of the difficulty run is the administrator's measurement, not their play: it keeps no record,
    // counts nothing and opens no panel, it only leads to the run's next try.
    if (GlobalSettings::VERIFYING_LEVELS) {
        // Done here as well because the early return skips the same call at the end of the method.
        Solution_Manager::solution_states_inactive();
        restart_level_verification_after_success();
        return;
    }
    if (TUTORIALS::tutorial_taps_solution_active && TUTORIALS::tutorial_taps_solution_index == 3) {
        POP_UP_generic::close_select_current();
    }
    start_sequence_ = true;
    previous_time_setter_count_ = AUDIO_TIME_SETTER::active_audio_segment;
    const bool daily = DAILY_challenges::daily_challenge_gamemode;
    const bool run = FOCUS_main::FOCUS_sequential_active;
    // Daily challenges and runs skip the choice, so for them win_screen_type still holds the
    // previous screen's kind until it is set to none below.
    if (!daily && !run) {
        choose_kind();
    }

    spdlog::debug("JUMPS = {}", STATS_num_jumps_in_current_level);
    // The totals are raised before the kind matters, so watched solutions, editor tests, daily
    // levels and run levels count here too. Only a verification play has already left.
    num_jumps_total(STATS_num_jumps_in_current_level);
    num_levels_completed_add_one();
    if (mode_ == GAMEMODE::ONLINE) {
        num_online_levels_completed_add_one();
    }
    TUTORIALS::TUTORIAL_hide_tap_screen();
    EFFECTS_MANAGER::INSTANT_REPLAY_ACTIVE = false;
    // The panel would cut the speedrun's line over the level in two.
    if (auto* pause = PausePopUp::find()) {
        pause->hide_ingame_speedrun_text();
    }

    const PopUp pop_up = open_panel(POPUP_TYPE::WIN_SCREEN, PanelTemplate::results, {.refreshing = true});
    // The layout and text methods dereference pop_back_ without a check, so it has to point at the
    // new panel before any of them is called.
    pop_back_ = &pop_up.panel;

    const int taps = ScoreManager::TapsCompleted();
    const float time = ScoreManager::Timer();
    this_play_taps_ = taps;
    // Drops what pointed into the previous panel. base_buttons_and_text fills only the first of
    // the two, so the ring of an earlier daily challenge or run would otherwise remain referenced.
    win_offline_online_button_ = Ref<Node>{};
    win_daily_button_ = Ref<Node>{};
    // Without this reset, the kind and result of an earlier normal level would draw its circle and
    // goal marks on a daily panel.
    if (daily || run) {
        win_screen_type = none;
        show_slam_images = false;
        result_ = {};
    }
    // If both flags are set, the daily layout wins over the run's.
    if (daily) {
        base_buttons_and_text_DAILY();
        report_daily_completion();
    } else if (run) {
        // The run's texts compare the times as they stood before this level joins them.
        base_buttons_and_text_SPEEDRUN_and_FIRST_TO_FINISH();
        if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
            add_existing_SPEEDRUN_win_segments();
            FOCUS_speedrun::F_update_cumulative_time(time);
            // Level numbers start at 0: with a level_count of 5 the best total is considered only
            // at number 4. This level's time has been added just before, so the total is complete
            // by then.
            if (FOCUS_main::current_level_number == FOCUS_speedrun::level_count - 1) {
                FOCUS_speedrun::G_update_best_total_level_time();
            }
        } else if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
            add_existing_ENDURANCE_win_segments();
            FOCUS_first_to_finish::check_if_furthest_level_and_upload();
            update_furthest_level_text();
        }
        // Has to stay behind the last-level test above, which needs the number of the level just
        // finished, not of the next one.
        FOCUS_main::increase_current_level_num();
    } else if (mode_ == GAMEMODE::LEVEL_EDITOR) {
        result_.completed_time = play_time::rounded(time);
        base_buttons_and_text_EDITOR();
        keep_editor_best_plays();
    } else {
        // Comes before storing because the solution buttons are made here from what is available
        // now; the ones whose goal turns out to be met are destroyed further down.
        base_buttons_and_text();
        const bool built_in = mode_ == GAMEMODE::OFFLINE;
        // Only the player's own completion is stored. It passes the unrounded time on, while the
        // playback branch rounds the time itself.
        if (win_screen_type == completion) {
            result_ = built_in ? store_built_in_result(taps, time, evt.coinsInLevel)
                               : store_community_result(taps, time, evt.coinsInLevel);
            // Storing a goal met on record takes away its solution; a playback stores nothing and keeps both.
            if (result_.taps_fill && taps_solution_) {
                taps_solution_->destroy();
            }
            if (result_.time_fill && time_solution_) {
                time_solution_->destroy();
            }
        } else {
            // A playback reads the records as they stand. Its time goes into completed_time only,
            // so a watched solution cannot become a record.
            result_ = built_in ? built_in_records() : community_records();
            result_.completed_time = play_time::rounded(time);
        }
        // A solution watched on a level not yet completed has no earlier completion whose records
        // could be shown.
        if (win_screen_type != playback_new) {
            best_scores_text();
        }
        if (auto* card = change_screenshot_text::find()) {
            card->update_screenshot_score();
        }
        if (!built_in) {
            if (win_screen_type != playback_new) {
                rate_button_and_likes();
            }
            // Asked again because the value from choose_kind dates from before this result was
            // stored.
            this_level_completed_ = completed_before(mode_);
            // The player's own level is left out, so that completing it does not raise the explore
            // count.
            if (this_level_completed_ && !Explore_Manager::my_level) {
                set_hearts_from_pending_like();
                explore_level_completed_add_one();
            }
            update_likes_text();
            // A difficulty exactly at the threshold already counts, but a hit in either solution
            // list rules the level out.
            if (CURRENT_ONLINE_LEVEL_DIFFICULTY >= RemoteVariables::ONLINE_LEVEL_EXTREME_THRESHOLD &&
                !check_tap_solution_list() && !check_time_solution_list()) {
                set_num_ult_lvls_completed_no_solution();
            }
        }
    }
    if (!run) {
        add_existing_completed_parts();
    }
    // Waits until here because choose_kind and the layout above still read the playback and
    // availability flags.
    Solution_Manager::solution_states_inactive();
    if (TUTORIALS::tutorial_taps_solution_active && TUTORIALS::tutorial_taps_solution_index == 3) {
        TUTORIALS::TUTORIAL_TAPS_SOLUTIONS(results_tutorial_card);
    }
}

Colour Win_Menu_Manager_2::level_accent() const {
    if (mode_ == GAMEMODE::OFFLINE) {
        return Colours::PLAY_menu_colour_[static_cast<std::size_t>(button_colour_index_)];
    }
    return on_a_competition_page() ? Colours::UI_olympus : Colours::UI_explore;
}

void Win_Menu_Manager_2::base_buttons_and_text() {
    Node& panel = *pop_back_;
    // Must precede level_accent, which uses this index to pick the world's colour on a built-in
    // level.
    button_colour_index_ = SaveDataManager::current_world_or_first();
    const bool built_in = mode_ == GAMEMODE::OFFLINE;
    const Colour accent = level_accent();
    // False for playback_new alone. After a solution watched on a completed level, sharing and the
    // next level stay available.
    const bool real = win_screen_type != playback_new;

    if (Solution_Manager::solution_available) {
        solution_buttons(accent);
    }
    make_dynamic_button(panel, Width::edge_square, Content::close, Paint::white, Across::centre, Height::large_footer)
        .named("exit")
        .does([] { POP_UP_generic::close_pop_up(); });
    make_dynamic_button(panel, Width::edge_square, Content::retry, Paint::white, Across::left, Height::large_footer)
        .does(*this, [this] { retry_and_close(); });
    // A solution only watched has nothing of the player's own to share: its button stays grey.
    Button& share = make_dynamic_button(panel, Width::edge_square, Content::share, real ? Paint::white : Paint::plain,
                                        Across::right, Height::large_footer);
    // The paint only changes the look; the action is attached here, and only for a real result.
    if (real) {
        share.does(*this, [this] {
            if (auto* capture = Screen_capture::find()) {
                capture->share_stuff(mode_);
            }
            destroy_tutorial();
        });
    }

    // The title holder's touch button takes the replay's corner.
    const bool title_holder = !built_in && !GameServiceManager::playerName.empty() &&
                              RemoteVariables::GOD_OF_OLYMPUS == GameServiceManager::playerName;
    // A playback normally gets no replay button. For the title holder it moves to another height,
    // since the touch button uses the same left edge and the height below the top.
    if (win_screen_type == completion || GlobalSettings::VIDEO_RECORDING_INSTANT_REPLAY) {
        make_dynamic_button(panel, Width::corner_square, Content::instant_replay, Paint::plain_dark_2, Across::left,
                            title_holder ? Height::y_320 : Height::below_large_top, Face::wireframe)
            .named("replay")
            .scaled(0.8F)
            .does([] { POP_UP_generic::create_instant_replay_popup(false, false); });
    }
    if (built_in) {
        // The next-level button sits in the middle, where the reveal's circles ring it.
        Image& face = add_image(panel, shapes::circle(), Colours::background_light).sized(124, 124).at(0, 0);
        // Greyed, but lighter than its face, which has the colour of a plain button.
        add_image(face.node(), icon("play_arrow"), real ? Colours::white : Colours::default_button_light)
            .decorative()
            .sized(76, 76);
        Button& next = make_button(face, "next");
        win_offline_online_button_ = &next.node();
        // It rests a tenth above the scale that it starts at, and swells from there on the music.
        next.node().set_scale(1 - pulse_rest);
        next.node().add<pulsing_next_level_button>(pulse_peak);
        // The button is drawn either way, but watching a solution must not open the way to the
        // next level.
        if (real) {
            next.does(*this, [this] { go_to_next_level(); });
        }
    } else {
        // A plain circle of the same size replaces the next button, so win_offline_online_button_
        // is set on every panel built by this method.
        win_offline_online_button_ =
            &add_image(panel, shapes::circle(), Colours::background_light).sized(124, 124).at(0, 0).node();
        if (!Explore_Manager::my_level) {
            make_dynamic_button(panel, Width::corner_square, Content::leaderboard, Paint::plain, Across::right,
                                Height::below_large_top, Face::wireframe)
                .named("leaderboard")
                .scaled(0.8F)
                .does([] {
                    Explore_Manager::level_leaderboard_type = 1;
                    Explore_Manager::download_SEARCH_level_scores(POP_UP_generic::EXPLORE_SEARCH_TITLE);
                });
        }
        // An empty player name never makes a title holder, even if the remote name is empty as
        // well.
        if (title_holder) {
            make_dynamic_button(panel, Width::corner_square, Content::blessings, Paint::white, Across::left,
                                Height::below_large_top, Face::wireframe)
                .named("touch")
                .scaled(0.8F)
                .does([] {
                    // Only decides which pop-up opens; no touch is spent at this point, so backing
                    // out of the question costs nothing here.
                    if (RemoteVariables::GOD_OF_OLYMPUS_TOUCHES > 0) {
                        POP_UP_generic::questions(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME,
                                                  Text_Data::QUESTION_select_for_touched,
                                                  POP_UP_generic::QuestionType::touched);
                    } else {
                        POP_UP_generic::notifications(Text_Data::FOCUS_no_touches_remaining,
                                                      Text_Data::FOCUS_you_get_one_touch_per_day,
                                                      POP_UP_generic::Message::no_touches_left);
                    }
                });
        }
    }

    hide_button();
    level_complete_titles_text();
    // A community level without targets hides them against the panel.
    const Colour target_colour =
        !built_in && LevelGenerator::current_taps_target == 0 ? Colour(Colours::background) : accent;
    // Taps sit at -x and time at +x, mirrored about the middle. The texts are created even when
    // they are hidden, so the target members always refer to this panel. A taps target of 0 hides
    // the time target too.
    const float x = UI_layout::win_target_number_x;
    text_taps_target_ = &add_text(panel, taps_words(LevelGenerator::current_taps_target),
                                  styles::plain(UI_layout::best_font_size, Colours::white, Align::right))
                             .coloured(target_colour)
                             .at(-x, UI_layout::win_target_number_y);
    add_text(panel, Text_Data::PLAY_tap_target,
             styles::plain(UI_layout::target_font_size, Colours::white, Align::right))
        .coloured(target_colour)
        .at(-x, UI_layout::win_perfect_text_y);
    text_time_target_ = &add_text(panel, play_time::text(LevelGenerator::current_time_target),
                                  styles::plain(UI_layout::best_font_size, Colours::white, Align::left))
                             .coloured(target_colour)
                             .at(x, UI_layout::win_target_number_y);
    add_text(panel, Text_Data::PLAY_time_target,
             styles::plain(UI_layout::target_font_size, Colours::white, Align::left))
        .coloured(target_colour)
        .at(x, UI_layout::win_perfect_text_y);

    add_bits_badge();
}

// Divides the marks in two: those newly earned get a flag and wait for the reveal, those already
// held are drawn at once. With taps completed false before and true after, the flag is set and no
// edge is drawn here; with true before and after, the edge and the strikethrough appear
// immediately.
void Win_Menu_Manager_2::add_existing_completed_parts() {
    const CompletionResult& r = result_;
    show_complete_level_coins_ = show_complete_taps_coins_ = show_complete_time_coins_ = false;
    if (show_slam_images) {
        show_complete_level_coins_ = r.level_completed_after && !r.level_completed_before;
        show_complete_taps_coins_ = r.taps_completed_after && !r.taps_completed_before;
        show_complete_time_coins_ = r.time_completed_after && !r.time_completed_before;
        if (show_complete_taps_coins_) {
            // Counted behind the before-and-after test, so meeting the same goal again on a later
            // play does not raise the total.
            SaveDataManager::num_perfect_taps_add_one(r.taps_record, r.taps_target);
        }
        if (show_complete_time_coins_) {
            SaveDataManager::num_perfect_time_add_one(r.time_record, r.time_target);
        }
    }
    // Relies on the order of Kind: playback_known (2) and completion (3) pass, none (0) and
    // playback_new (1) get no circle.
    if (!show_complete_level_coins_ && win_screen_type >= playback_known) {
        create_win_circle(2);
    }
    if (!show_complete_taps_coins_ && r.taps_fill) {
        create_taps_circle_edge(2);
        strikethrough_text_taps();
    }
    if (!show_complete_time_coins_ && r.time_fill) {
        create_time_circle_edge(2);
        strikethrough_text_time();
    }
}

} // namespace zuv
