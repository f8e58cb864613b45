/*
 * Compares the saved bests with the downloaded boards and sends a best again when the board lacks
 * it. Each check takes the first record of its list, finds the row to compare with, and passes
 * both values to a compare function that returns the value to send or nothing. The functions
 * ending in send_again decide without sending or reading shared state; only the two checks do
 * that.
 */
#include "competitions/pages/leaderboard_resend.h"

#include "online/actions/competition_events.h"
#include "state/store/account.h"
#include "state/store/competition.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::Create_Buttons {
namespace {

/// The player's row, or the last row when the player is not listed. An empty name is never the player's.
int row_to_compare(const CompetitionRecord& board, std::string_view player) {
    // Unfilled rows have empty names, so an empty player name would otherwise match the first of
    // them.
    if (!player.empty()) {
        const auto* found = std::ranges::find(board.winner_name, player);
        if (found != board.winner_name.end()) {
            return static_cast<int>(found - board.winner_name.begin());
        }
    }
    return CompetitionRecord::row_count - 1;
}

/// The board that the last download brought, when one did.
const CompetitionRecord* board_of(const Explore_Manager::RecordList<CompetitionRecord>& list) {
    // The pointer leads into the list itself and holds only until the list is replaced, so the
    // checks use it at once and do not keep it.
    return list && !list->empty() ? &list->front() : nullptr;
}

} // namespace

std::optional<float> compare_times(float time_to_compare, float saved_total, bool open_place) {
    spdlog::info("name found in speedrun leaderboard or better than worst time: LOCAL = {} : ONLINE =  {}", saved_total,
                 time_to_compare);
    // A lower time is better. The small margin keeps an equal time from being sent: 60 against 60
    // sends nothing, 59.5 against 60 sends 59.5. An open place skips the comparison.
    if (!open_place && !(saved_total < time_to_compare - 0.00001F)) {
        return std::nullopt;
    }
    spdlog::info("uploading speedrun time again : {} : {}", saved_total, time_to_compare);
    return saved_total;
}

std::optional<int> compare_level(int level_to_compare, int saved_level) {
    // Here higher is better and equal levels send nothing: a saved 7 goes out against 6 but not
    // against 7.
    if (level_to_compare >= saved_level) {
        return std::nullopt;
    }
    spdlog::info("uploading furthest endurance level again : {} : {}", saved_level, level_to_compare);
    return saved_level;
}

std::optional<float> speedrun_time_to_send_again(const CompetitionRecord& board, std::string_view player,
                                                 float saved_total) {
    // A total of 0 means none is saved; without this guard it would beat every time on the board.
    if (saved_total <= 0) {
        return std::nullopt;
    }
    const auto row = static_cast<std::size_t>(row_to_compare(board, player));
    // For an unlisted player and a last row at 0, the place is open, so a saved 95 is sent
    // although it is not below 0.
    const float online = board.winner_time.at(row);
    // An empty last row means that the board has room: a player missing from it has lost the time.
    return compare_times(online, saved_total, online <= 0 && board.winner_name.at(row) != player);
}

std::optional<int> endurance_level_to_send_again(const CompetitionRecord& board, std::string_view player,
                                                 int saved_level) {
    // No open place is needed for levels: a last row at 0 is already lower than any saved level
    // that passes this guard.
    if (saved_level <= 0) {
        return std::nullopt;
    }
    return compare_level(board.winner_furthest.at(static_cast<std::size_t>(row_to_compare(board, player))),
                         saved_level);
}

void check_whether_to_upload_speedrun_time_again() {
    const CompetitionRecord* board = board_of(Explore_Manager::SPEEDRUN_);
    if (!board) {
        return;
    }
    // The condition tests whether there is a value to send, which goes out under the index of the
    // competition held locally.
    if (const auto total = speedrun_time_to_send_again(*board, GameServiceManager::playerName,
                                                       SaveDataManager::SPEEDRUN_BEST_TOTAL_TIME)) {
        GameServiceManager::on_speedrun_completed_new_total(SaveDataManager::OLYMPUS_CURRENT_INDEX, *total);
    }
}

void check_whether_to_upload_endurance_best_level_again() {
    const CompetitionRecord* board = board_of(Explore_Manager::FIRST_TO_FINISH_);
    if (!board) {
        return;
    }
    if (const auto level = endurance_level_to_send_again(*board, GameServiceManager::playerName,
                                                         SaveDataManager::ENDURANCE_FURTHEST_LEVEL)) {
        GameServiceManager::on_first_to_finish_completed(SaveDataManager::OLYMPUS_CURRENT_INDEX, *level);
    }
}

} // namespace zuv::Create_Buttons
