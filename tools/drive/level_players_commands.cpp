/*
 * Fills the shared state of the current online level with made-up figures and players, then opens
 * one of two pop-ups over it. The kind is checked before any of that state changes. The fields are
 * not put back, so later commands see the invented level.
 */
#include "drive/level_players_commands.h"

#include "community/details/level_details.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

namespace zuv::drive {

void open_level_players(Request& request) {
    using namespace SaveDataManager;
    const std::string kind = request.word();
    const int count = request.count();
    const std::string names = request.rest();
    if (kind != "details" && kind != "leaderboard") {
        throw std::runtime_error(fmt::format("there is no pop-up '{}' of a level's players", kind));
    }
    const auto bar = names.find('|');
    // "Ann|Bo" names the players after Ann and the creator Bo. The first part also becomes the
    // level's name; without a bar the creator is Maker.
    const std::string player = names.empty() ? "Player" : names.substr(0, bar);
    CURRENT_ONLINE_LEVEL_NAME = player;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = bar == std::string::npos ? "Maker" : names.substr(bar + 1);
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = "level-players";
    ONLINE_LEVEL_UPLOAD_DATE = "29-12-2026";
    // The totals follow from the count: 7 players give 3 likes, 21 starts and 7 completions.
    CURRENT_ONLINE_LEVEL_RATING = count / 2;
    CURRENT_ONLINE_LEVEL_TIMES_STARTED = count * 3;
    CURRENT_ONLINE_LEVEL_TIMES_COMPLETED = count;
    CURRENT_ONLINE_LEVEL_DIFFICULTY = 42;
    CURRENT_ONLINE_LEVEL_PERFECT_TAPS = 20;
    CURRENT_ONLINE_LEVEL_PERFECT_TIME = 12.5F;
    ONLINE_LEVEL_VERIFIED_VERSION = count > 0 ? 105 : 0;
    REACTION_MODE = count > 0 ? 3 : 0;

    // Every row differs: the second is mine, the fourth has no name, the first beats both targets.
    constexpr std::array taps{18, 25, 31, 22, 40, 27};
    constexpr std::array times{1130, 1390, 1520, 1260, 2075, 7546};
    constexpr std::array reactions{3, 0, 15, 0, 11, 99};
    // The rows are appended below, so without clearing, a second command would add to the players
    // of the first.
    CURRENT_PLAYERS_COMPLETED.clear();
    CURRENT_PLAYERS_LIKED.clear();
    CURRENT_PLAYERS_TAPS.clear();
    CURRENT_PLAYERS_TIME.clear();
    CURRENT_PLAYERS_REACTIONS.clear();
    for (int index = 0; index < count; ++index) {
        // The three tables share this index and must stay equally long.
        const auto at = static_cast<std::size_t>(index) % taps.size();
        const std::string name = index == 1   ? GameServiceManager::playerName
                                 : index == 3 ? "?"
                                              : fmt::format("{} {}", player, index + 1);
        CURRENT_PLAYERS_COMPLETED.push_back(name);
        // The likers are a shorter list of names, holding rows 0, 3, 6 and so on, while the other
        // four lists keep one entry for each row.
        if (index % 3 == 0) {
            CURRENT_PLAYERS_LIKED.push_back(name);
        }
        // Each further round through the tables adds 1, so repeated rows still differ: index 7
        // reads entry 1 and gets 25 + 1 = 26 taps and a time of 1391.
        CURRENT_PLAYERS_TAPS.push_back(taps.at(at) + index / 6);
        CURRENT_PLAYERS_TIME.push_back(times.at(at) + index / 6);
        CURRENT_PLAYERS_REACTIONS.push_back(reactions.at(at));
    }
    if (kind == "details") {
        POP_UP_generic::my_level_details();
    } else {
        POP_UP_generic::level_leaderboard(1, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    }
    request.player.frames(20);
    request.answer["players"] = count;
}

} // namespace zuv::drive
