/*
 * Turns presses on a level's like control into one pending step, held in `temp_likes_for_menu`,
 * and sends that step when the player leaves the level. A press moves only the counter and, when
 * the win screen is the first of the previous pop-ups, its rate button. Both the press and the
 * sending do nothing unless the current upload id is among the played community levels.
 */
#include "community/play/pending_like_sending.h"

#include "community/lists/pending_like.h"
#include "core/status/play_modes.h"
#include "online/actions/level_actions.h"
#include "screens/results/results_screen.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "ui/popups/stack.h"

namespace zuv::Explore_Manager {
namespace {

bool current_level_played() {
    return SaveDataManager::check_if_level_played_before(PlayedList::community,
                                                         SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
}

/// The pending like moves one step and never past one like given or one taken back; a second like takes the first
/// back.
void change_pending_like(int direction) {
    int& pending = temp_likes_for_menu;
    // From 0, direction 1 gives 1, and a second 1 falls to the lower branch and gives 0. Direction
    // 0 gives -1, where another 0 changes nothing.
    if (direction == 1 && pending <= 0) {
        pending += 1;
    } else if (pending >= 0) {
        pending -= 1;
    }
}

void OnRateResponseReceived_1_like() {}
void OnRateResponseReceived_0_like() {}

} // namespace

void leaving_game() {
    update_online_level_rating_NEW();
}

void update_online_level_rating_NEW() {
    if (!current_level_played()) {
        return;
    }
    const std::string& id = SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID;
    temp_level_ID_for_likes = id;
    const int position = SaveDataManager::get_level_index(PlayedList::community, id);
    // A pending 0 matches neither branch, so a like given and then taken back sends nothing.
    if (temp_likes_for_menu == 1) {
        GameServiceManager::OnRatePressed(1, OnRateResponseReceived_1_like);
        SaveDataManager::update_online_rating(position, 1);
    } else if (temp_likes_for_menu == -1) {
        // The service gets the step, -1, while the played record keeps the resulting state, 0.
        GameServiceManager::OnRatePressed(-1, OnRateResponseReceived_0_like);
        SaveDataManager::update_online_rating(position, 0);
    }
}

void update_like_state_from_leaderboard(int direction) {
    if (!current_level_played()) {
        return;
    }
    change_pending_like(direction);
    if (POP_UP_generic::previous_popups[0] == POP_UP_generic::POPUP_TYPE::WIN_SCREEN) {
        if (Win_Menu_Manager_2* results = Win_Menu_Manager_2::find()) {
            results->update_rate_button_from_leaderboard(direction);
        }
    }
}

} // namespace zuv::Explore_Manager
