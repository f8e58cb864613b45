#include "core/level/level.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/test_play.h"
#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "online/wrapper/game_service.h"
#include "popups/cooldown/slowmode_countdown.h"
#include "popups/messages/notifications.h"
#include "popups/upload/level_upload.h"
#include "screens/analytics/analytics.h"
#include "screens/results/results_screen.h"
#include "state/files/save_files.h"
#include "state/play_time.h"
#include "state/runs/editor_best_plays.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/stack.h"
#include "ui/texts/taps_words.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <utility>

namespace zuv {
namespace {

using POP_UP_generic::Message;

/// The upload button is a wide pill at the right, so the close button stands midway between it and the retry button
/// rather than at the middle, where it would crowd the pill: half the difference of their inner edges' insets.
constexpr float close_nudge = (151 - 225) / 2.0F;

TextStyle editor_style(Align align, Colour colour, int size = UI_layout::fontsize_medium_plus_canvas) {
    return {.size = static_cast<float>(size),
            .colour = colour,
            .align = align,
            .character_spacing = UI_layout::main_font_kerning};
}

} // namespace

void Win_Menu_Manager_2::upload_button_pressed() {
    using SaveDataManager::previously_connected_to_GS;
    if (previously_connected_to_GS == FirstConnection::never_asked) {
        // The first login goes on with the upload.
        previously_connected_to_GS = FirstConnection::asked;
        SAVE_LOAD_BINARY::SAVE_LOCAL_DATA();
        GameServiceManager::first_time_connecting_action_index = 2;
        GameServiceManager::start_GameService();
        return;
    }
    // The warning comes once: the next press uploads the level all the same.
    if (std::exchange(LevelEditorLevelGenerator::contains_only_bits, false)) {
        POP_UP_generic::notifications("!", Text_Data::SETUP_dont_upload_just_bits, Message::upload_refused);
        return;
    }
    POP_UP_generic::set_upload_step(POP_UP_generic::UploadStep::connect);
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_upload);
}

/// A test play ends on its taps and time beside the best test plays so far, which become the level's targets; a
/// level that has been won may be uploaded.
void Win_Menu_Manager_2::base_buttons_and_text_EDITOR() {
    using namespace BUTTONS;
    Node& panel = *pop_back_;
    level_complete_titles_text();
    Button& close = make_dynamic_button(panel, Width::edge_square, Content::close, Paint::white, Across::centre,
                                        Height::large_footer)
                        .named("exit")
                        .does([] { POP_UP_generic::close_pop_up(); });
    close.rect().set_anchored_position(close.rect().anchored_position() + Vec2(close_nudge, 0));
    make_dynamic_button(panel, Width::edge_square, Content::retry, Paint::white, Across::left, Height::large_footer)
        .named("retry")
        .does(*this, [this] { retry_and_close(); });
    const bool allowed = SaveDataManager::can_i_upload_a_level();
    Button& upload =
        make_dynamic_button(panel, Width::edge_square, Content::upload, allowed ? Paint::explore : Paint::plain_dark,
                            Across::slot_4, Height::large_footer)
            .named("upload");
    if (allowed) {
        upload.does(*this, [this] { upload_button_pressed(); });
    } else {
        upload.does([] {
            POP_UP_generic::notifications("!", Text_Data::EDITOR_cooldown_activated, Message::cooldown,
                                          static_cast<int>(slowmode_countdown::Kind::upload));
        });
    }
    hide_button();

    const float x = UI_layout::win_target_number_x;
    const float y = UI_layout::win_perfect_text_y;
    const float best_y = UI_layout::win_target_number_y + 170;
    text_time_ = &add_text(panel, play_time::text(result_.completed_time), editor_style(Align::left, Colours::white))
                      .at(x, y + 230);
    text_taps_ =
        &add_text(panel, taps_words(this_play_taps_), editor_style(Align::right, Colours::white)).at(-x, y + 230);
    text_time_best_ = &add_text(panel, "", editor_style(Align::left, Colours::UI_explore)).at(x, best_y);
    text_taps_best_ = &add_text(panel, "", editor_style(Align::right, Colours::UI_explore)).at(-x, best_y);
    add_text(panel, Text_Data::PLAY_time_target, editor_style(Align::left, Colours::UI_explore)).at(x, y + 180);
    add_text(panel, Text_Data::PLAY_tap_target, editor_style(Align::right, Colours::UI_explore)).at(-x, y + 180);
    add_text(panel, Text_Data::EDITOR_retry_to_improve,
             editor_style(Align::centre, Colours::UI_explore, UI_layout::fontsize_medium_canvas))
        .at(0, -180);
}

/// The bests are taken only while the editor keeps the solutions up to date.
void Win_Menu_Manager_2::keep_editor_best_plays() {
    using namespace editor_best_plays;
    if (!Solution_Manager::update_solutions_in_editor) {
        return;
    }
    // Into the level being edited, which the slots and the upload take them from.
    keep(this_play_taps_, result_.completed_time, Solution_Manager::live_taps_recorded_,
         LevelEditorLevelGenerator::levelArray);
    if (text_time_best_) {
        text_time_best_->set_text(play_time::text(localBestTime));
    }
    if (text_taps_best_) {
        text_taps_best_->set_text(taps_words(localBestTaps));
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EDITOR_level_complete);
}

} // namespace zuv
