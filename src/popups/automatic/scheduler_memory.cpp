/*
 * Holds the scheduler's memory on a scene node, created on first request and reused until
 * forget_scheduler destroys that node.
 */
#include "popups/automatic/scheduler_memory.h"

#include "engine/scene/node.h"

namespace zuv::AUTO_POPUP_MANAGER {

SchedulerMemory& scheduler() {
    if (SchedulerMemory* held = SchedulerMemory::find()) {
        return *held;
    }
    const auto scenes = world().scenes();
    // The last scene in the list takes the node; with no scenes, back() would be invalid, so the
    // persistent node takes it.
    Node& scene = scenes.empty() ? world().persistent() : *scenes.back();
    return scene.add_child("Automatic pop-ups").add<SchedulerMemory>();
}

void forget_scheduler() {
    if (SchedulerMemory* held = SchedulerMemory::find()) {
        held->node().destroy();
    }
}

} // namespace zuv::AUTO_POPUP_MANAGER
