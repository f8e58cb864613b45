#include "app/game.h"

#include "core/level/global_settings.h"
#include "state/build_settings.h"
#include "state/store/settings.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

void apply_options(const Options& options) {
    if (options.verbose) {
        spdlog::set_level(spdlog::level::info);
    }
    GlobalSettings::TESTING_ACTIVE = options.testing;
    GlobalSettings::IS_ADMIN = options.admin;
    GlobalSettings::VIDEO_RECORDING = options.recording;
    input().set_mouse_as_touch(options.phone);
}

} // namespace

Game::Game(const Options& options, std::unique_ptr<Platform> platform) : engine_(std::move(platform)) {
    apply_options(options);
    load_build_settings();
    Text_Data::SET_UP_ALL_TEXT(SaveDataManager::SETTINGS_language);
}

} // namespace zuv
