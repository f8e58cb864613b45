/*
 * Writes the texts at the head of the results panel: the level's name with a line saying what was
 * completed, and the pair of records. Both methods add to the panel in pop_back_ and rely on what
 * was prepared before them: the titles on the mode, the kind and the world's colour index, the
 * records on a filled result_. The records are also published in two static members.
 */
#include "community/downloads/explore_manager.h"
#include "community/lists/search_settings.h"
#include "competitions/state/competition_index.h"
#include "core/disc/level_generator.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "music/music_clock.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/results/results_screen.h"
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

namespace zuv {

// The name's source is chosen by mode first, and only then by whether a run is active, so a
// built-in or editor level never takes its title from the run.
void Win_Menu_Manager_2::level_complete_titles_text() {
    Node& panel = *pop_back_;
    const bool built_in = mode_ == GAMEMODE::OFFLINE;
    const Colour accent = level_accent();
    std::string name;
    if (built_in) {
        // The index starts at 0, so the first level is titled "1".
        name = std::to_string(SaveDataManager::currentLvlIndex + 1);
    } else if (mode_ == GAMEMODE::LEVEL_EDITOR) {
        // An unnamed editor level falls back to a general word, so the title line is not blank.
        name = LevelEditorLevelGenerator::currentLevelName.empty() ? Text_Data::EDITOR_level_word
                                                                   : LevelEditorLevelGenerator::currentLevelName;
    } else if (FOCUS_main::FOCUS_sequential_active) {
        // Also counted from 0. The title is right only while the run's number still stands at the
        // finished level, before Activate moves it on.
        name = std::to_string(FOCUS_main::current_level_number + 1);
    } else {
        name = SaveDataManager::CURRENT_ONLINE_LEVEL_NAME;
    }
    const TextStyle large = styles::plain(UI_layout::fontsize_large_canvas, Colours::white, Align::centre);
    // A daily challenge has fixed lines and positions of its own and returns early; the name
    // worked out above is not used for it.
    if (DAILY_challenges::daily_challenge_gamemode) {
        add_text(panel, Text_Data::DAILY_complete_screenshot_text, large).at(0, 310);
        add_text(panel, Text_Data::PLAY_complete, large).coloured(Colours::UI_daily).at(0, 245);
        add_text(panel, Text_Data::DAILY_new_challenge_tomorrow,
                 styles::plain(UI_layout::fontsize_medium_canvas, Colours::white, Align::centre))
            .at(0, -200);
        return;
    }
    add_text(panel, name, large).at(0, UI_layout::win_title_lvname_y);
    // A solution that was only watched must not read as the player's completion, so the line names
    // the solution instead and sits 50 units lower. The flag set in choose_kind picks the wording:
    // when one play solves both goals, the time text is shown.
    if (win_screen_type == playback_new) {
        add_text(panel,
                 taps_solution_text_complete_ ? Text_Data::SOLUTIONS_tap_solution_complete
                                              : Text_Data::SOLUTIONS_time_solution_complete,
                 large)
            .coloured(accent)
            .at(0, UI_layout::win_title_complete_y - 50);
    } else {
        add_text(panel, Text_Data::PLAY_complete, large).coloured(accent).at(5, UI_layout::win_title_complete_y);
    }
}

// Needs result_ filled for this level, either by storing a completion or by looking up the
// records; Activate skips it for playback_new.
void Win_Menu_Manager_2::best_scores_text() {
    Node& panel = *pop_back_;
    // Copied to the statics first, so the test for a skipped level and the texts below use the
    // same pair of values.
    taps_record = result_.taps_record;
    time_record = result_.time_record;
    // Taps and time are judged together: a skipped level shows "--" on both sides, never a number
    // on one side only.
    const bool skipped = is_skipped_record(taps_record, time_record);
    const float x = UI_layout::win_title_number_x;
    add_text(panel, skipped ? "--" : play_time::text(time_record),
             styles::plain(UI_layout::win_font_size, Colours::white, Align::left))
        .at(x, UI_layout::win_title_number_y);
    // Taps go left and time right, the same sides as the targets on this panel, so each record can
    // be compared with its goal.
    add_text(panel, skipped ? "--" : taps_words(taps_record),
             styles::plain(UI_layout::win_font_size, Colours::white, Align::right))
        .at(-x, UI_layout::win_title_number_y);
}

} // namespace zuv
