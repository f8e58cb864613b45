#include "online/actions/action_connections.h"

#include "community/downloads/explore_manager.h"
#include "online/actions/competition_events.h"
#include "online/actions/creator_info.h"
#include "ui/popups/standard_rules.h"
#include "ui/screens/transitions.h"

namespace zuv::GameServiceManager {

void connect_community_actions() {
    POP_UP_generic::upload_result_closed = [] { update_creator_quality(); };
    Explore_Manager::connect_downloads();
    Transition_Manager::hands.get_current_olympus_index = [] {
        get_current_olympus_index(static_cast<int>(OlympusIndexAsk::competition_wheel));
    };
}

} // namespace zuv::GameServiceManager
