#include "effects/effects_manager.h"

#include "core/ports/interface_ports.h"
#include "engine/time/game_time.h"
#include "state/store/settings.h"

namespace zuv::EFFECTS_MANAGER {

void SET_TIME_SPEED(TimeSpeed speed) {
    const bool slow = speed == TimeSpeed::slow_motion;
    game_time().set_scale(slow ? 0.5F : 1.0F);
    SaveDataManager::INSTANT_REPLAY_SPEED_INDEX = slow ? 1 : 0;
    if (speed == TimeSpeed::play) {
        ports::pause_screen->set_pause_previous(1);
    }
}

} // namespace zuv::EFFECTS_MANAGER
