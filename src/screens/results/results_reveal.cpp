#include "core/controls/control_manager.h"
#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/widgets/image.h"
#include "music/music_clock.h"
#include "music/sound_effects.h"
#include "popups/automatic/auto_popups.h"
#include "screens/results/results_screen.h"
#include "state/remote/remote_variables.h"
#include "state/store/played_levels.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/small_widgets.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

constexpr int steps_per_group = 4;
/// The reveal's pieces come a bar of physics steps apart, the first at this count.
constexpr int first_piece = 72;
constexpr int steps_per_bar = 72;
/// Six parts of the streak ring, the reward's colour and the reward.
constexpr int daily_moments = 8;

void play_segment(int segment, int type) {
    if (type != 1) {
        return;
    }
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        sounds->play_win_circle_segment(segment);
    }
}

/// The completion circle and the two goal edges ring the next-level button, from the inside out.
struct Ring {
    float size;
    float thickness;
};
constexpr Ring completion_ring{156, 0.08F};
constexpr Ring taps_ring{180, 0.07F};
constexpr Ring time_ring{204, 0.06F};

} // namespace

/// The reveal starts on the last step of a group of four, and from there runs on the physics steps.
void Win_Menu_Manager_2::on_step() {
    const int step = AUDIO_TIME_SETTER::active_audio_segment;
    if (step != previous_time_setter_count_ && step % steps_per_group == steps_per_group - 1 && start_sequence_) {
        win_screen_active = true;
    }
    previous_time_setter_count_ = step;
    if (!win_screen_active || !panel_open()) {
        return;
    }
    const bool results_on_top = POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::WIN_SCREEN;
    const bool run = FOCUS_speedrun::SPEEDRUN_ACTIVE || FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE;
    if (mode_ == GAMEMODE::LEVEL_EDITOR) {
        if (input().pressed(key_for('r')) && results_on_top) {
            retry_and_close();
        }
        return;
    }
    reveal_step();
    if (input().pressed(key_for('r')) && !run && results_on_top) {
        retry_and_close();
        return;
    }
    // Like the run's next button, which a pop-up above the results covers.
    if (run && results_on_top && CONTROL_MANAGER::action_button_pressed()) {
        spdlog::debug("go to next level OLYMPUS from win menu 2");
        OnNextLevelPressed_SPEEDRUN_FIRST_TO_FINISH();
        return;
    }
    // It moves on only where the next button itself would: a real completion of a built-in level outside the
    // daily challenge, with the results on top. The daily challenge has no next level; the press is only logged.
    if (mode_ == GAMEMODE::OFFLINE && results_on_top && CONTROL_MANAGER::action_button_pressed()) {
        spdlog::debug("go to next level from win menu 2");
        if (win_screen_type >= playback_known && !DAILY_challenges::daily_challenge_gamemode) {
            go_to_next_level();
        }
    }
}

void Win_Menu_Manager_2::reveal_step() {
    const bool daily = DAILY_challenges::daily_challenge_gamemode;
    if (!(win_screen_type >= playback_known || daily || FOCUS_main::FOCUS_sequential_active)) {
        return;
    }
    timer2_ += 1;
    const bool L = show_complete_level_coins_;
    const bool T = show_complete_taps_coins_;
    const bool M = show_complete_time_coins_;
    const bool built_in = mode_ == GAMEMODE::OFFLINE;
    // The streak ring fills a part a bar, from the first bar on.
    if (daily && timer2_ >= first_piece && (timer2_ - first_piece) % steps_per_bar == 0 &&
        (timer2_ - first_piece) / steps_per_bar < daily_moments) {
        create_daily_win_circle((timer2_ - first_piece) / steps_per_bar);
    }
    switch (timer2_) {
    case 72:
        if (T && !L) {
            create_taps_circle_edge(1);
        }
        if (M && !T && !L) {
            create_time_circle_edge(1);
        }
        if (L) {
            create_win_circle(1);
        }
        if (FOCUS_main::FOCUS_sequential_active) {
            add_run_win_segment();
        }
        break;
    case 90:
        if (L) {
            AUTO_POPUP_MANAGER::auto_popup_win_menu_start();
        }
        break;
    case 108:
        if (L) {
            complete_coins();
        } else if (T) {
            taps_coins();
        } else if (M) {
            time_coins();
        }
        break;
    case 144:
        if ((L && T) || (L && M && !T)) {
            L&& T ? create_taps_circle_edge(1) : create_time_circle_edge(1);
        } else if (T && M) {
            create_time_circle_edge(1);
        }
        break;
    case 180:
        if (L && T) {
            taps_coins();
        } else if (L && M) {
            time_coins();
        } else if (T && M) {
            time_coins();
        } else if (L) {
            in_level_coins();
        }
        break;
    case 216:
        if (L && T && M) {
            create_time_circle_edge(1);
        }
        break;
    case 252:
        if (L && T && M) {
            time_coins();
        } else if (L && (T || M)) {
            in_level_coins();
        }
        break;
    case 288:
        if (L && T && M) {
            in_level_coins();
        }
        break;
    default:
        break;
    }
    (void)built_in;
}

void Win_Menu_Manager_2::create_win_circle(int type) {
    if (!win_offline_online_button_) {
        return;
    }
    const Colour tint = level_accent();
    add_image(*pop_back_, shapes::ring(completion_ring.thickness), tint)
        .decorative()
        .sized(completion_ring.size, completion_ring.size)
        .at(0, 0)
        .named("completion circle");
    play_segment(1, type);
}

void Win_Menu_Manager_2::create_taps_circle_edge(int type) {
    if (!result_.taps_fill) {
        return;
    }
    const Colour tint = level_accent();
    add_image(*pop_back_, shapes::ring(taps_ring.thickness), tint)
        .decorative()
        .sized(taps_ring.size, taps_ring.size)
        .named("taps circle");
    play_segment(2, type);
}

void Win_Menu_Manager_2::create_time_circle_edge(int type) {
    if (!result_.time_fill) {
        return;
    }
    const Colour tint = level_accent();
    add_image(*pop_back_, shapes::ring(time_ring.thickness), tint)
        .decorative()
        .sized(time_ring.size, time_ring.size)
        .named("time circle");
    play_segment(3, type);
}

/// Shows an amount that storing has already credited: the reveal only counts the badge up to the stored total.
void Win_Menu_Manager_2::create_coin_bonus(float x, float y, int amount) {
    if (!panel_open()) {
        return;
    }
    // The level's coins come where the completion's bits were, and take their place.
    if (x == 0 && centre_bonus_) {
        centre_bonus_->node().destroy();
    }
    // The blank keeps the amount clear of the bits icon before it; the daily's ring leaves room for a smaller one.
    Text& added = add_amount(*pop_back_, Currency::bits, fmt::format(" {}", amount))
                      .at(x, y)
                      .scaled(DAILY_challenges::daily_challenge_gamemode ? 0.7F : 0.9F);
    if (x == 0) {
        centre_bonus_ = &added;
    }
    if (auto* sounds = OneShotSoundEffectManager::find()) {
        sounds->coin_bonus_sound();
    }
    temp_coin_text_ += amount;
    if (text_coins_) {
        text_coins_->set_text(std::to_string(temp_coin_text_));
    }
}

namespace {
int first_win_amount(GAMEMODE mode) {
    if (Explore_Manager::my_level && mode == GAMEMODE::ONLINE) {
        return 0;
    }
    switch (mode) {
    case GAMEMODE::OFFLINE:
        return RemoteVariables::FIRST_WIN_COIN_REWARD;
    case GAMEMODE::ONLINE:
        return SaveDataManager::get_coin_quantity();
    default:
        return 0;
    }
}
} // namespace

void Win_Menu_Manager_2::complete_coins() {
    if (const int amount = first_win_amount(mode_); amount > 0) {
        create_coin_bonus(0, 140, amount);
    }
}

void Win_Menu_Manager_2::taps_coins() {
    if (const int amount = first_win_amount(mode_); amount > 0) {
        create_coin_bonus(-150, -70, amount);
    }
    strikethrough_text_taps();
}

void Win_Menu_Manager_2::time_coins() {
    if (const int amount = first_win_amount(mode_); amount > 0) {
        create_coin_bonus(150, -70, amount);
    }
    strikethrough_text_time();
}

void Win_Menu_Manager_2::in_level_coins() {
    if (win_screen_type == completion && !Explore_Manager::my_level && !DAILY_challenges::daily_challenge_gamemode) {
        // A level without coins adds nothing to the amount it replaces, but still calls the player on.
        if (this_level_coins_ > 0) {
            create_coin_bonus(0, 140, this_level_coins_);
        }
        if (auto* pulse =
                win_offline_online_button_ ? win_offline_online_button_->get<pulsing_next_level_button>() : nullptr) {
            pulse->start_pulsing();
        }
    }
    AUTO_POPUP_MANAGER::auto_popup_win_menu_end();
}

void Win_Menu_Manager_2::strikethrough_text_taps() {
    if (!result_.taps_fill || !panel_open()) {
        return;
    }
    if (text_taps_target_) {
        text_taps_target_->style.strikethrough = true;
    }
    add_text(*pop_back_, Text_Data::PLAY_complete,
             {.size = static_cast<float>(UI_layout::best_font_size),
              .colour = Colours::white,
              .align = Align::right,
              .character_spacing = UI_layout::main_font_kerning})
        .at(-UI_layout::win_target_number_x, UI_layout::win_complete_text_y);
}

void Win_Menu_Manager_2::strikethrough_text_time() {
    if (!result_.time_fill || !panel_open()) {
        return;
    }
    if (text_time_target_) {
        text_time_target_->style.strikethrough = true;
    }
    add_text(*pop_back_, Text_Data::PLAY_complete,
             {.size = static_cast<float>(UI_layout::best_font_size),
              .colour = Colours::white,
              .align = Align::left,
              .character_spacing = UI_layout::main_font_kerning})
        .at(UI_layout::win_target_number_x, UI_layout::win_complete_text_y);
}

} // namespace zuv
