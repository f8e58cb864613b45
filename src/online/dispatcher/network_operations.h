#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zuv {

/// The online operations that the player sees happen, each started through `NetworkPrompt::AttemptNetworkOperation`.
enum class NETWORK_OPERATIONS {
    LOGIN = 0,
    ACCESS_ONLINE_CONTENT = 1,
    DOWNLOAD_ALL_LEVELS = 2,
    DOWNLOAD_MY_LEVELS = 3,
    DOWNLOAD_SEARCH_LEVEL_NAMES = 4,
    DOWNLOAD_FOLLOWING_NAMES = 5,
    DOWNLOAD_LEVEL = 6,
    CHECK_FRIEND = 7,
    FIND_REPORTED_LEVELS = 8,
    CHECK_CREATOR_EXISTS = 9,
    UPLOAD = 10,
    DOWNLOAD_FOCUS_LEVELS = 11,
    UPLOAD_CLOUD_SAVE_DATA_ONLINE = 12,
    UPLOAD_CLOUD_SAVE_DATA_UNLOCKED_ONLINE = 13,
    UPLOAD_CLOUD_SAVE_DATA_OFFLINE = 14,
    UPLOAD_CLOUD_SAVE_DATA_GENERAL = 15,
    DOWNLOAD_CLOUD_SAVE_DATA_ONLINE_LEVELS = 16,
    DOWNLOAD_CLOUD_SAVE_UNLOCKED_LEVELS = 17,
    DOWNLOAD_CLOUD_SAVE_DATA_OFFLINE_LEVELS = 18,
    DOWNLOAD_CLOUD_SAVE_GENERAL_DATA = 19,
    DOWNLOAD_TOP_CREATORS = 20,
    DOWNLOAD_MY_PLAYER_INFO = 21,
    DOWNLOAD_SEARCH_ALL = 22,
};

/// The connection checks that the menus run before the community, competition, account and upload flows.
enum class ONLINE_TYPE {
    CONNECTION_FIRST_TIME = 0,
    CONNECTION_EXPLORE = 1,
    CONNECTION_FOCUS = 2,
    CONNECTION_MY_ACCOUNT = 3,
    CONNECTION_UPLOAD = 4,
};

/// What a caller runs when its operation succeeds or fails; may be empty.
using Action = std::function<void()>;

/// What two operations take beside their actions: the upload id of DOWNLOAD_LEVEL; the name and level array of
/// UPLOAD.
struct ExtraData {
    std::string text;
    std::vector<std::int32_t> level_array;
};

} // namespace zuv
