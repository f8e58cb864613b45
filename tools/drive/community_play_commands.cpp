#include "drive/community_play_commands.h"

#include "community/lists/pending_like.h"
#include "community/play/play_level.h"
#include "core/status/play_modes.h"
#include "state/store/current_online_level.h"

namespace zuv::drive {

void play_community_level(Request& request) {
    const std::string upload_id = request.word();
    const std::string creator = request.word();
    const std::string name = request.rest();
    using namespace SaveDataManager;
    Explore_Manager::reset_temp_likes();
    Explore_Manager::my_level = false;
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = upload_id;
    CURRENT_ONLINE_LEVEL_NAME = name;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = creator;
    Explore_Manager::play_online_level(upload_id);
    request.player.frames();
}

} // namespace zuv::drive
