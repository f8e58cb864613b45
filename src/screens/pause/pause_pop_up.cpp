/*
 * Freezes an attempt and brings it back. `Activate` builds the panel at the first pause and shows
 * it again at later ones, writes the current figures, saves the time scale, sets it to 0 and
 * raises `PauseEvent`; `Deactivate`, reached through the pop-up's close action, reverses this.
 * `previousTimeScale_` links the two and must hold the running scale whenever it is put back. The
 * mode being played decides at the build which texts and buttons exist, and a null reference later
 * tells the writing methods that a text was not made.
 */
#include "screens/pause/pause_pop_up.h"

#include "competitions/daily/daily_texts.h"
#include "competitions/endurance/endurance_run.h"
#include "core/disc/level_generator.h"
#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/level/global_settings.h"
#include "core/ports/mode_ports.h"
#include "core/rules/events.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/time/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "menu/level_start.h"
#include "music/menu/volume_controller.h"
#include "music/music_clock.h"
#include "screens/ads/adverts.h"
#include "screens/pause/pause_modes.h"
#include "screens/pause/skip_level_offer.h"
#include "screens/share/screen_capture.h"
#include "state/play_time.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/level_session.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/screens/game_mask.h"
#include "ui/texts/taps_words.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

namespace zuv {
namespace {

using namespace BUTTONS;
using namespace pause_modes;
using POP_UP_generic::POPUP_TYPE;

// Both default to false, so a level without a record has nothing struck through.
struct Fills {
    bool taps = false;
    bool time = false;
};

/// The goals already met on record, which the pop-up shows struck through.
Fills goals_met() {
    using namespace SaveDataManager;
    if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
        const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
        return {entry.tapsComplete, entry.timeComplete};
    }
    if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
        // The same online level can be played from a competition or from the community pages, and
        // each has its own list of played levels. The open menu decides which one is searched.
        const PlayedList list = Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions
                                    ? PlayedList::competition
                                    : PlayedList::community;
        const int index = get_level_index(list, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        // A negative index means the level is not in that list; control then falls through to the
        // empty result.
        if (index >= 0) {
            const Online_level_data_class entry = get_online_level_data(list, index);
            return {entry.taps_complete, entry.time_complete};
        }
    }
    return {};
}

Colour target_colour() {
    if (GameManager::GAME_MODE == GAMEMODE::OFFLINE) {
        return Colours::PLAY_menu_colour_[static_cast<std::size_t>(SaveDataManager::current_world_or_first())];
    }
    // Reached only outside offline play. A taps target of 0 takes the default colour whichever
    // menu is open, so this test must come before the choice by menu.
    if (LevelGenerator::current_taps_target == 0) {
        return Colours::default_button;
    }
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions ? Colours::UI_olympus
                                                                                   : Colours::UI_explore;
}

} // namespace

void PausePopUp::on_create() {
    // Gives the field a real value from the start, because `on_destroy` restores it even if the
    // game was never paused.
    previousTimeScale_ = game_time().scale();
    // Once all coins are collected the pause and skip buttons go, except while a video is being
    // recorded.
    EventsManager::AddListener<OnAllCoinsCollected>(*this, [this] {
        if (!GlobalSettings::VIDEO_RECORDING) {
            hide_pause_button();
            if (auto* skip = skip_level_controller::find()) {
                skip->hide_skip_button();
            }
        }
    });
    // The pause button of the phone edition; the desktop edition pauses with Escape.
    Node& canvas = node().add_child("Pause button canvas");
    // One above the 19 of the solution text canvas, so the button is drawn over those texts.
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 20;
    Image& face = add_image(canvas, shapes::circle(), Colours::background_light).sized(76, 76);
    face.anchored({1, 1}, {-60, -60});
    add_image(face.node(), icon("pause"), Colours::white).decorative().sized(48, 48);
    make_button(face, "pause").does([this] { Activate(); });
    pause_button_ = &face.node();
    // Hidden until `Reset` or `Deactivate` shows it, which neither does in the desktop edition.
    pause_button_->set_active(false);
    make_in_game_texts();
    // The daily challenge's limits are known before the first frame of play.
    if (DAILY_challenges::daily_challenge_gamemode) {
        DAILY_challenges::get_level_description();
    }
}

// The time scale and the paused flag are shared by the whole game and outlive this object. A level
// left while paused would otherwise pass a scale of 0 on to the next scene.
void PausePopUp::on_destroy() {
    game_time().set_scale(previousTimeScale_);
    PauseManager::game_paused = false;
}

bool PausePopUp::showing() const {
    return pauseUI_ && pauseUI_->active();
}

// Runs once for each scene object: `pop_back_`, set here, is what `Activate` tests. What depends
// on the mode or the record is therefore fixed at the first pause, while the changing figures are
// left empty for `write_targets`.
void PausePopUp::build_pop_up() {
    const PopUp pop_up = open_panel(POPUP_TYPE::PAUSE, PanelTemplate::medium);
    pauseUI_ = &pop_up.back_fade;
    pop_back_ = &pop_up.panel;
    animator_ = &pop_up.animator;
    Node& panel = pop_up.panel;
    const float x = UI_layout::pause_text_x;
    if (plain_play()) {
        // The six texts of this branch are made together or not at all, and `write_targets` relies
        // on that. Taps stand at -x and time at x, mirrored about the centre.
        text_taps_ =
            &add_text(panel, "", styles::plain(UI_layout::best_font_size, Colours::white, Align::right)).at(-x, 120);
        text_taps_bonus_ = &add_text(panel, Text_Data::PLAY_tap_target,
                                     styles::plain(UI_layout::target_font_size, Colours::white, Align::right))
                                .at(-x, UI_layout::win_perfect_text_y + 100);
        text_taps_target_ =
            &add_text(panel, "", styles::plain(UI_layout::target_font_size, Colours::white, Align::right))
                 .at(-x, UI_layout::win_target_number_y + 100);
        text_time_ =
            &add_text(panel, "", styles::plain(UI_layout::best_font_size, Colours::white, Align::left)).at(x, 120);
        text_time_bonus_ = &add_text(panel, Text_Data::PLAY_time_target,
                                     styles::plain(UI_layout::target_font_size, Colours::white, Align::left))
                                .at(x, UI_layout::win_perfect_text_y + 100);
        text_time_target_ =
            &add_text(panel, "", styles::plain(UI_layout::target_font_size, Colours::white, Align::left))
                 .at(x, UI_layout::win_target_number_y + 100);
        // Read while building, so the strikes and the "complete" marks show the record as it stood
        // at the first pause.
        const Fills fills = goals_met();
        const TextStyle mark = styles::plain(UI_layout::best_font_size, Colours::white, Align::right);
        if (fills.taps) {
            text_taps_target_->style.strikethrough = true;
            add_text(panel, Text_Data::PLAY_complete, mark).at(-UI_layout::win_target_number_x, -130);
        }
        if (fills.time) {
            text_time_target_->style.strikethrough = true;
            add_text(panel, Text_Data::PLAY_complete,
                     styles::plain(UI_layout::best_font_size, Colours::white, Align::left))
                .at(UI_layout::win_target_number_x, -130);
        }
    } else if (DAILY_challenges::daily_challenge_gamemode) {
        add_text(panel, DAILY_challenges::get_level_description(),
                 styles::plain(UI_layout::fontsize_medium_large_canvas, Colours::white, Align::centre))
            .sized(440, 160)
            .at(0, 0);
    }
    add_text(panel, Text_Data::PLAY_paused,
             styles::plain(UI_layout::fontsize_large_canvas, Colours::white, Align::centre))
        .at(0, 320);

    make_dynamic_button(panel, Width::edge_square_2, Content::close, Paint::white, Across::centre, Height::y_minus_290)
        .named("exit")
        .does([this] {
            // A press while the panel is still opening is ignored.
            if (!check_background_alpha()) {
                return;
            }
            // A run that has gone further than any before refreshes the competition's page on the way out.
            if (!FOCUS_first_to_finish::refresh_page_on_leaving()) {
                POP_UP_generic::close_pop_up();
            }
        });
    make_dynamic_button(panel, Width::edge_square_2, Content::retry, Paint::white, Across::left, Height::y_minus_290)
        .does([this] { RETRY_LEVEL(true); });
    make_dynamic_button(panel, Width::edge_square_2, Content::resume, Paint::white, Across::right, Height::y_minus_290)
        .does([this] { Resume(); });
    if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
        build_community_buttons(panel);
    }
    // Solutions are offered for offline and community levels alike, but not in the editor, a daily
    // challenge or a competition run.
    if (GameManager::GAME_MODE != GAMEMODE::LEVEL_EDITOR && plain_play()) {
        build_solution_buttons(panel);
    }
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE || FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE) {
        build_competition_board(panel);
    }
}

void PausePopUp::write_targets() {
    // `text_time_` stands for all six texts, so the others are used below without a test of their
    // own.
    if (!plain_play() || !text_time_) {
        return;
    }
    const Colour colour = target_colour();
    for (Text* text :
         {text_time_target_.get(), text_taps_target_.get(), text_time_bonus_.get(), text_taps_bonus_.get()}) {
        text->coloured(colour);
    }
    text_time_->set_text(play_time::text(ScoreManager::Timer()));
    text_time_target_->set_text(play_time::text(LevelGenerator::current_time_target));
    text_taps_->set_text(taps_words(ScoreManager::TapsCompleted()));
    text_taps_target_->set_text(taps_words(LevelGenerator::current_taps_target));
}

void PausePopUp::Activate() {
    using namespace TUTORIALS;
    // Once the level is being left, a late press or back key must not open the pop-up and stop the
    // clock again.
    if (leaving_) {
        return;
    }
    // At step 3 of this tutorial the pop-up does not open and the clock keeps running, yet the
    // paused flag at the end is still set.
    if (!(tutorial_taps_solution_active && tutorial_taps_solution_index == 3)) {
        if (tutorial_taps_solution_active && tutorial_taps_solution_index == 1) {
            // The tutorial's own pop-up has to close before the pause opens in its place; the
            // matching tutorial step follows at the end, once the panel exists.
            POP_UP_generic::close_select_current();
        }
        if (!pop_back_) {
            build_pop_up();
        } else {
            // Building registers the pop-up and its panel through `open_panel`. A kept panel skips
            // that, so it is announced, attached, shown and animated by hand.
            POP_UP_generic::open_pop_up(POPUP_TYPE::PAUSE);
            POP_UP_generic::attach_panel(*animator_);
            pauseUI_->set_active(true);
            animator_->set_up_OPEN(1, false);
        }
        // Written after either path, so a new panel and a kept one both show the figures of this
        // pause.
        write_targets();
        write_competition_board();
        // Must come before the scale is set to 0. In the other order 0 would be saved, and
        // `Deactivate` would resume into a game that stands still.
        previousTimeScale_ = game_time().scale();
        game_time().set_scale(0);
        hide_pause_button();
        if (auto* skip = skip_level_controller::find(); skip && !desktop_edition()) {
            skip->hide_skip_button();
        }
        EventsManager::Raise(PauseEvent{.paused = true});
        if (auto* clock = AUDIO_TIME_SETTER::find()) {
            clock->pause_audio_timer(true);
        }
        if (tutorial_create_index == 4) {
            TUTORIAL_CREATE(4);
        }
        if (tutorial_taps_solution_active && tutorial_taps_solution_index == 1) {
            TUTORIAL_TAPS_SOLUTIONS(21);
        }
    }
    // Outside the block above, so it holds even when the tutorial kept the pop-up from opening.
    PauseManager::game_paused = true;
}

void PausePopUp::Deactivate() {
    // Expects a scale saved by `Activate`, `on_create` or `set_pause_previous`, and restores that
    // value, not a fixed 1, so a slowed or quickened game resumes as it was.
    game_time().set_scale(previousTimeScale_);
    EventsManager::Raise(PauseEvent{.paused = false});
    if (auto* clock = AUDIO_TIME_SETTER::find()) {
        clock->pause_audio_timer(false);
    }
    if (!desktop_edition()) {
        unhide_pause_button();
    }
    if (pauseUI_) {
        // The panel is only hidden. Its nodes and references stay valid for the next pause.
        pauseUI_->set_active(false);
    }
    if (auto* skip = skip_level_controller::find()) {
        skip->unhide_skip_button();
    }
    PauseManager::game_paused = false;
    if (FOCUS_speedrun::SPEEDRUN_ACTIVE) {
        // Undoes the hiding done by `write_competition_board` when the pop-up opened.
        show_ingame_speedrun_text();
    }
}

bool PausePopUp::check_background_alpha() const {
    // False before the first pause too, when there is no animator yet.
    return animator_ && animator_->fully_open();
}

void PausePopUp::android_back_button_pressed() {
    // Testing `showing()` keeps a second press from reaching `Activate`, which would save the
    // frozen scale of 0 as the one to return to.
    if (showing()) {
        POP_UP_generic::close_pop_up();
    } else {
        Activate();
    }
}

void PausePopUp::Reset() {
    // With the pop-up still open the buttons stay away, and `Deactivate` brings them back later.
    if (!showing() && !desktop_edition()) {
        unhide_pause_button();
        if (auto* skip = skip_level_controller::find()) {
            skip->unhide_skip_button();
        }
    }
}

void PausePopUp::hide_pause_button() {
    if (pause_button_) {
        pause_button_->set_active(false);
    }
}

void PausePopUp::unhide_pause_button() {
    // The edition is tested here as well, so a caller that does not check it cannot bring up the
    // phone's button on the desktop.
    if (pause_button_ && !desktop_edition()) {
        pause_button_->set_active(true);
    }
}

} // namespace zuv
