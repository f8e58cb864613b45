#pragma once

#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "state/build_settings.h"
#include "state/start_up.h"
#include "support/temporary_folder.h"

#include <spdlog/spdlog.h>

#include <memory>

/// The game without a window on an empty data folder of its own, made once for a fuzzer's whole run.
struct HeadlessGame {
    zuv::TemporaryFolder folder;
    std::unique_ptr<zuv::Engine> engine;

    HeadlessGame() {
        // A damaged input is logged by every reader; at this rate the log would be most of the work.
        spdlog::set_level(spdlog::level::off);
        engine = std::make_unique<zuv::Engine>(
            std::make_unique<zuv::HeadlessPlatform>(zuv::HeadlessPlatform::Setup{.data_folder = folder.path()}));
        zuv::load_build_settings();
        zuv::SaveDataManager::start_up();
    }
};
