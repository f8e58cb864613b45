#pragma once

#include "engine/scene/component.h"
#include "engine/time/game_time.h"

#include <spdlog/spdlog.h>

#include <cstdint>

namespace zuv {

/// Logs every physics step with its time, for tracing a music that has lost the beat.
class audio_tests : public Component {
public:
    void on_step() override {
        spdlog::info("fixed frame count = {} : audio time = {:.2f}", ++count_, game_time().seconds());
    }

private:
    std::int64_t count_ = 0;
};

} // namespace zuv
