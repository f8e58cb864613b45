/*
 * Finds the next achievement that is due, unlocks it and shows its pop-up. The check refreshes the
 * counts and the achievement info first, then stops if a pop-up is open, so a later check finds
 * the achievement instead.
 */
#include "competitions/achievements/achievement_check.h"

#include "core/status/current_popup.h"
#include "music/menu/menu_sounds.h"
#include "popups/achievements/achievement_pop_up.h"
#include "state/store/achievements.h"

namespace zuv::ACHIEVEMENTS {

bool check_achievements() {
    recount_perfect_worlds();
    set_up_achievement_info();
    if (POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::EMPTY) {
        return false;
    }
    const std::optional<Achievement> next = first_to_unlock();
    if (!next) {
        return false;
    }
    create_pop_up(next->tier, next->index);
    return true;
}

void create_pop_up(int difficulty, int this_index) {
    if (auto* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_win_challenge_sound();
    }
    // Unlocked before the pop-up opens, so the check that follows its closing moves on to the next
    // achievement.
    unlock({difficulty, this_index});
    POP_UP_generic::create_achievement_popup(true, static_cast<int>(POP_UP_generic::AchievementShown::achieved),
                                             difficulty, this_index);
}

} // namespace zuv::ACHIEVEMENTS
