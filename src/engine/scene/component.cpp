/*
 * Calls the hooks of a component when its running state changes or it is removed.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"

namespace zuv {

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    update_running();
}

void Component::remove() {
    if (alive()) {
        expire();
        // Cleared directly, so a removed component gets `on_destroy` but no `on_disable`.
        running_ = false;
        node_->release(*this);
        on_destroy();
    }
}

void Component::update_running() {
    const bool running = alive() && enabled_ && node_->active_in_hierarchy();
    if (running == running_) {
        return;
    }
    running_ = running;
    if (running) {
        on_enable();
    } else {
        on_disable();
    }
}

} // namespace zuv
