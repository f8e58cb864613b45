/*
 * Counts frames and raises an event at a fixed count, then starts over, so the pace follows the
 * frame rate.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "state/state_events.h"

#include <spdlog/spdlog.h>

namespace zuv {

/// Asks for the remote settings again every ten minutes.
class RemoteRefreshTimer final : public Component {
public:
    void on_frame() override {
        if (++frames_ == frames_between_requests) {
            frames_ = 0;
            spdlog::info("trying to update remote variables");
            EventsManager::Raise(RemoteVariablesDueEvent{});
        }
    }

private:
    // At 60 frames a second this is ten minutes and one frame.
    static constexpr int frames_between_requests = 36'001;

    int frames_ = 0;
};

} // namespace zuv
