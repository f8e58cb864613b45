#include "online/sections/section_starters.h"

#include "engine/scene/routine.h"
#include "online/sections/section_data.h"

#include <memory>
#include <vector>

namespace zuv::GameServiceManager {

namespace {

using Status = std::shared_ptr<LevelDownloadStatus>;

void finish(bool succeeded, const Action& on_success, const Action& on_fail) {
    const Action& action = succeeded ? on_success : on_fail;
    if (action) {
        action();
    }
}

/// Asks for `count` sections from `first` at once, then looks at their answers in section order: the first that
/// failed is the one reported, once every section before it has answered.
Routine refresh_sections(ONLINE_LEVEL_MODE first, int count, bool counts_progress, Action on_success, Action on_fail) {
    std::vector<Status> statuses;
    for (int i = 0; i < count; ++i) {
        statuses.push_back(std::make_shared<LevelDownloadStatus>());
        RequestLevels(static_cast<ONLINE_LEVEL_MODE>(static_cast<int>(first) + i), statuses.back(), counts_progress);
    }
    for (const Status& status : statuses) {
        while (!status->completed) {
            co_await next_frame;
        }
        if (!status->success) {
            finish(false, on_success, on_fail);
            co_return;
        }
    }
    finish(true, on_success, on_fail);
}

void fetch(ONLINE_LEVEL_MODE first, int count, bool counts_progress, Action on_success, Action on_fail) {
    start_routine(client_node(),
                  refresh_sections(first, count, counts_progress, std::move(on_success), std::move(on_fail)));
}

void fetch_one(ONLINE_LEVEL_MODE mode, Action on_success, Action on_fail) {
    fetch(mode, 1, false, std::move(on_success), std::move(on_fail));
}

} // namespace

void GetLevels(Action on_success, Action on_fail) {
    fetch(ONLINE_LEVEL_MODE::NEW, NUMBER_EXPLORE_SECTIONS, true, std::move(on_success), std::move(on_fail));
}

void GetLevels_FOCUS(Action on_success, Action on_fail) {
    fetch(focus_start_index, NUMBER_FOCUS_SECTIONS, false, std::move(on_success), std::move(on_fail));
}

void Get_MY_PLAYER_INFO(Action on_success, Action on_fail) {
    fetch_one(ONLINE_LEVEL_MODE::MY_PLAYER_INFO, std::move(on_success), std::move(on_fail));
}

void Get_TOP_CREATOR_info(Action on_success, Action on_fail) {
    fetch_one(ONLINE_LEVEL_MODE::TOP_CREATORS, std::move(on_success), std::move(on_fail));
}

void Get_FOLLOWING_CREATOR_info(Action on_success, Action on_fail) {
    fetch_one(ONLINE_LEVEL_MODE::FOLLOWING, std::move(on_success), std::move(on_fail));
}

void check_if_creator_exists(Action on_success, Action on_fail) {
    fetch_one(ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, std::move(on_success), std::move(on_fail));
}

void Get_Searched_ALL(Action on_success, Action on_fail) {
    fetch_one(ONLINE_LEVEL_MODE::SEARCH_ALL, std::move(on_success), std::move(on_fail));
}

} // namespace zuv::GameServiceManager
