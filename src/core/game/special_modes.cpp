/*
 * Adds the rules of daily challenges and races to the attempts that GameManager runs, which calls
 * these functions at each stage. They keep no state of their own: the mode is worked out from
 * global flags at every call, and what is shown or counted goes through the ports.
 */
#include "core/game/special_modes.h"

#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/player/player_controller.h"
#include "core/ports/mode_ports.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "state/store/daily.h"

namespace zuv::special_modes {
namespace {

using DAILY_challenges::challenge_type;
using DAILY_challenges::ChallengeType;
using DAILY_challenges::daily_challenge_gamemode;
using Race = CompetitionPort::Race;

bool in_speedrun() {
    return FOCUS_main::FOCUS_sequential_active && FOCUS_speedrun::SPEEDRUN_ACTIVE;
}

bool in_speedrun_practice() {
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions &&
           MENUS::current_menu_sub == MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE;
}

std::optional<Race> current_race() {
    // The speedrun is tested first, so it wins if the practice menu is open as well.
    if (in_speedrun()) {
        return Race::speedrun;
    }
    return in_speedrun_practice() ? std::optional(Race::practice) : std::nullopt;
}

void complete_daily_challenge() {
    // A challenge that is tried out in the editor is not today's.
    if (GameManager::GAME_MODE != GAMEMODE::LEVEL_EDITOR && SaveDataManager::DAILY_challenge_complete == 0) {
        SaveDataManager::daily_challenge_complete(1);
    }
}

} // namespace

void on_level_loaded(const Level& level) {
    if (GameManager::GAME_MODE == GAMEMODE::LEVEL_EDITOR) {
        // In the editor the level itself decides, so each load overwrites the flag. The other
        // modes leave it as it was set.
        daily_challenge_gamemode = level.daily_option(0).type > 0;
        if (daily_challenge_gamemode) {
            ports::daily->load_editor_challenge();
        }
    }
}

void on_reset() {
    if (const auto race = current_race()) {
        ports::competitions->load_best_time(*race);
    }
}

void on_frame(const PlayerController& player) {
    if (daily_challenge_gamemode) {
        ports::daily->show_progress();
    }
    if (const auto race = current_race(); race && player.is_playing()) {
        ports::competitions->show_running_time(*race);
    }
}

void on_coin(PlayerController& player, bool final_coin) {
    if (!daily_challenge_gamemode) {
        return;
    }
    // The order of the enumerators matters: types before `bits` are won with the last coin, `bits`
    // as soon as the target is reached. With a target of 10, the tenth coin ends the attempt even
    // if others are left.
    if (challenge_type < ChallengeType::bits && final_coin) {
        complete_daily_challenge();
    } else if (challenge_type == ChallengeType::bits && player.attempt().coins() >= ports::daily->target_coins()) {
        player.complete();
        complete_daily_challenge();
        EventsManager::Raise(CoinTargetReachedEvent{});
        EventsManager::Raise(
            CoinAddedToTrackEvent{CoinAddedToTrackEvent::COIN_TYPE::FINAL, {0, player.GetPlayerGraphicPos().y, 0}});
    }
}

void on_win() {
    if (const auto race = current_race()) {
        ports::competitions->show_final_time(*race);
    }
}

void on_death() {
    if (current_race()) {
        ports::competitions->reset_time_texts();
    }
}

// False tells GameManager not to reset the level, because the endurance run is being restarted
// instead. A death on level number 0 of that run returns true and is an ordinary reset.
bool on_restart_due() {
    if (in_speedrun()) {
        ports::competitions->count_failed_try();
    }
    if (FOCUS_first_to_finish::FIRST_TO_FINISH_ACTIVE && FOCUS_main::current_level_number > 0) {
        ports::competitions->restart_endurance();
        return false;
    }
    return true;
}

} // namespace zuv::special_modes
