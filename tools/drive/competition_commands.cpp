/*
 * Copies the stored competition state into the answer, without running frames or changing
 * anything.
 */
#include "drive/competition_commands.h"

#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zuv::drive {

void describe_competition(Request& request) {
    request.end();
    using namespace SaveDataManager;
    request.answer["index"] = OLYMPUS_CURRENT_INDEX;
    request.answer["index_online"] = OLYMPUS_CURRENT_INDEX_ONLINE;
    request.answer["speedrun_best_total"] = SPEEDRUN_BEST_TOTAL_TIME;
    request.answer["endurance_furthest"] = ENDURANCE_FURTHEST_LEVEL;
    // An empty text means that the level's file is not held, so this counts the filled slots, not
    // the size of the list.
    request.answer["endurance_files_held"] = std::ranges::count_if(
        CURRENT_ONLINE_LEVEL_KEY_ENDURANCE, [](const std::string& text) { return !text.empty(); });
    request.answer["deltas"] = DELTAS;
    // Without a title holder the answer has an empty string, so the field is there either way.
    request.answer["title_holder"] = RemoteVariables::GOD_OF_OLYMPUS.value_or("");
    request.answer["title_cost"] = RemoteVariables::GOD_OF_OLYMPUS_COST;
}

} // namespace zuv::drive
