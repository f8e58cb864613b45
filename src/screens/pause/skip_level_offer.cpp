/*
 * Sells the player a way past a built-in level. A round button is built hidden, and a check of the
 * current level decides whether it may appear. A press freezes the game and opens the purchase
 * question, and `un_pause_game` undoes that freeze with the speed saved by `pause_game`.
 * `skip_the_level` stands apart from the class: it saves the completion, charges for it and starts
 * the fade to what follows.
 */
#include "screens/pause/skip_level_offer.h"

#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/solutions/solution_manager.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "effects/colours/theme.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/time/game_time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "music/music_clock.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/results/result.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/level_session.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/screens/game_mask.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"

#include <algorithm>

namespace zuv {

void skip_level_controller::on_create() {
    Node& canvas = node().add_child("Skip button canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 20;
    Image& face = add_image(canvas, shapes::circle(), Colours::background_light).sized(76, 76);
    // Beside the pause button, or in its corner in the desktop edition, which pauses with Escape.
    face.anchored({1, 1}, {SaveDataManager::STEAM_VERSION ? -60.0F : -150.0F, -60});
    add_image(face.node(), icon("skip_next"), Colours::white).decorative().sized(48, 48);
    make_button(face, "skip level").does([this] { clicked(); });
    // The face is kept rather than the canvas, so showing and hiding act on the button with its
    // icon. It starts hidden until a check lets it appear.
    skip_level_button_ = &face.node();
    skip_level_button_->set_active(false);
}

void skip_level_controller::check_if_skip_should_be_visible() {
    using namespace SaveDataManager;
    const IndividualSaveDataEntry& entry = GetDataForCurrentLevel();
    // Must be cleared before `unhide_skip_button`, which refuses to show anything while it is set.
    permanently_hide_ = false;
    // The larger of the saved and the session's count of starts decides: 2 saved and 3 in this
    // session gives 3 and qualifies, 2 and 1 gives 2 and does not. A completed level never
    // qualifies, nor does the last of a world, whose index plus one equals the number of levels
    // per world.
    const bool qualifies = GameManager::GAME_MODE == GAMEMODE::OFFLINE &&
                           std::max(entry.times_started, times_level_started_this_session) >= tries_before_the_offer &&
                           !entry.completed && currentLvlIndex + 1 != GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
    if (qualifies) {
        unhide_skip_button();
        if (skip_level_button_) {
            skip_level_button_->get<Image>()->coloured(Colours::plain_material(CELL_ID::NORMAL)->colour);
        }
    } else {
        // Lasts until the next check. It keeps `un_pause_game` from bringing the button back on a
        // level that does not qualify.
        permanently_hide_ = true;
        hide_skip_button();
    }
}

void skip_level_controller::unhide_skip_button() {
    if (skip_level_button_ && !permanently_hide_ && !DAILY_challenges::daily_challenge_gamemode) {
        skip_level_button_->set_active(true);
    }
}

// Leaves `permanently_hide_` alone, so a button hidden for the purchase question can return
// afterwards.
void skip_level_controller::hide_skip_button() {
    if (skip_level_button_) {
        skip_level_button_->set_active(false);
    }
}

bool skip_level_controller::button_shown() const {
    return skip_level_button_ && skip_level_button_->active();
}

void skip_level_controller::clicked() {
    using namespace Solution_Manager;
    // Ignored while a solution plays or the taps tutorial runs, before anything has been frozen.
    if (solution_playback_taps || solution_playback_time || TUTORIALS::tutorial_taps_solution_active) {
        return;
    }
    pause_game();
    // The question is placed by the button's position on the screen. `pause_game` has only
    // switched the node off, so it can still be asked; without a node the position is (0, 0).
    const Vec2 at = skip_level_button_ ? POP_UP_generic::screen_position(*skip_level_button_) : Vec2{};
    POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(POP_UP_generic::PurchaseType::skip_level), 1, 0,
                                                  RemoteVariables::SKIP_LEVEL_COST, 0, at.x, at.y,
                                                  MENUS::current_menu_sub);
}

// Call it once per freeze: a second call before `un_pause_game` would save 0 as the speed to
// return to.
void skip_level_controller::pause_game() {
    EventsManager::Raise(PauseEvent{.paused = true});
    // Saved before the scale is set to 0; a game running at 0.5 goes back to 0.5.
    previousTimeScale_ = game_time().scale();
    game_time().set_scale(0);
    if (auto* clock = AUDIO_TIME_SETTER::find()) {
        clock->pause_audio_timer(true);
    }
    hide_skip_button();
    if (auto* pause = PausePopUp::find()) {
        pause->hide_pause_button();
    }
}

void skip_level_controller::un_pause_game() {
    // The saved speed starts at 0, which means that nothing has been frozen here yet. The scale is
    // then left alone, while the event, the music clock and the buttons are still handled.
    if (previousTimeScale_ > 0) {
        game_time().set_scale(previousTimeScale_);
    }
    EventsManager::Raise(PauseEvent{.paused = false});
    if (auto* clock = AUDIO_TIME_SETTER::find()) {
        clock->pause_audio_timer(false);
    }
    // Asks rather than forces: the button returns only if the last check allowed it and no daily
    // challenge is being played.
    unhide_skip_button();
    if (auto* pause = PausePopUp::find()) {
        pause->unhide_pause_button();
    }
}

void skip_the_level(int price) {
    using namespace SaveDataManager;
    // Whatever the completion pays, a first win's reward above all, is taken back: a skip costs its price exactly.
    const int before = GetCurrencyCollected();
    SaveOfflineLevel(skipped_taps, skipped_time, 0);
    // With 100 bits before, a completion that pays 25 and a price of 50, the balance rises to 125
    // and 75 are removed, leaving 50. The lower limit of 0 keeps a balance that did not rise from
    // making the skip cheaper.
    const int paid_by_completion = std::max(GetCurrencyCollected() - before, 0);
    Remove_Cost_Of_IAP(price + paid_by_completion, Currency::bits);
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->hide_currency_coins();
    }
    // Refreshed after the deduction, so the counter shows the final balance and not the
    // completion's pay.
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
    }
    if (game_mask_fadeout* mask = game_mask_fadeout::find()) {
        mask->fade_in(game_mask_fadeout::FadeIn::between_levels);
    }
}

} // namespace zuv
