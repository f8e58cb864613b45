#pragma once

#include "engine/scene/singleton.h"

namespace zuv::AUTO_POPUP_MANAGER {

/// What the scheduler remembers for as long as the scene it runs in: the menus' scene, or one level's. Each scene
/// starts with a fresh memory, so the unlock-world question and the new-version notice come at most once in each.
class SchedulerMemory : public SceneSingleton<SchedulerMemory> {
public:
    /// The unlock-world question has been asked.
    int previous_affordable_world = 0;
    /// The new-version notice has been shown.
    bool update_at_start = false;
};

/// The memory of the scene shown now; made there when first asked for.
SchedulerMemory& scheduler();
/// Forgets it, as a new scene would.
void forget_scheduler();

} // namespace zuv::AUTO_POPUP_MANAGER
