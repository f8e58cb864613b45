#include "screens/share/screen_capture.h"

#include "core/status/play_modes.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "popups/messages/notifications.h"
#include "screens/analytics/analytics.h"
#include "screens/share/share_card.h"
#include "state/store/current_online_level.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace zuv {
namespace {

using POP_UP_generic::Message;

/// Steps between the share press and the notice, so that the press is seen before the pop-up covers it.
constexpr int save_delay_steps = 20;

/// A translation is data: one with a broken place-holder is shown as it stands rather than ending the game.
template <typename... Args>
std::string fill_in(const std::string& text, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
        spdlog::warn("the text '{}' has a broken place-holder", text);
        return text;
    }
}

} // namespace

std::filesystem::path Screen_capture::folder() {
    return platform().data_folder() / "Screenshots";
}

std::filesystem::path Screen_capture::share_picture() {
    return folder() / "Screenshot.jpg";
}

std::string Screen_capture::share_message(GAMEMODE mode) {
    using namespace SaveDataManager;
    if (mode == GAMEMODE::ONLINE) {
        return fill_in(Text_Data::SHARE_completed_online, CURRENT_ONLINE_LEVEL_NAME, CURRENT_ONLINE_LEVEL_PLAYER_NAME);
    }
    const std::string level = DAILY_challenges::daily_challenge_gamemode ? Text_Data::DAILY_complete_screenshot_text
                                                                         : std::to_string(currentLvlIndex + 1);
    return fill_in(Text_Data::SHARE_completed_offline, level);
}

void Screen_capture::capture_and_write() {
    // The encoding runs on the writer's thread, which owns the picture from here on.
    const auto* card = change_screenshot_text::find();
    auto picture = std::make_shared<const Bitmap>(card ? card->capture() : renderer().capture());
    written_ = share_picture();
    writer_.write(written_, [picture] { return encode_jpg(*picture); });
    if (SaveDataManager::STEAM_VERSION) {
        const Platform::Date now = platform().now();
        const auto local = std::chrono::floor<std::chrono::seconds>(now) + platform().utc_offset(now);
        writer_.write(folder() / fmt::format("Image_{:%Y-%m-%d_%H-%M-%S}.jpg", local),
                      [picture] { return encode_jpg(*picture); });
    }
}

void Screen_capture::share_stuff(GAMEMODE mode) {
    message_ = share_message(mode);
    if (!pending_) {
        failed_files_.clear();
    }
    capture_and_write();
    if (pending_) {
        return;
    }
    pending_ = true;
    timer_save_delay_ = 0;
    SaveDataManager::num_share_button_pressed_add_one();
    TUTORIALS::TUTORIAL_hide_tap_screen();
    if (mode == GAMEMODE::OFFLINE) {
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::PLAY_level_shared,
                                    {{"level_number", AnalyticsManager::level_number()}});
    } else if (mode == GAMEMODE::ONLINE) {
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EXPLORE_level_shared);
    }
}

void Screen_capture::drop_pending_share() {
    if (auto* capture = find()) {
        capture->pending_ = false;
        capture->timer_save_delay_ = 0;
        capture->message_.clear();
    }
}

void Screen_capture::clear_data_when_leaving_level() {
    drop_pending_share();
    if (auto* card = change_screenshot_text::find()) {
        card->forget_level_picture();
    }
}

void Screen_capture::on_step() {
    // Asked first: once the writer is idle, every outcome of the pictures asked for is among those taken below.
    const bool written = writer_.idle();
    for (const BackgroundWriter::Outcome& outcome : writer_.take_outcomes()) {
        if (outcome.error) {
            spdlog::error("could not write {}: {}", outcome.file.string(), outcome.error.message());
        }
        failed_files_[outcome.file] = static_cast<bool>(outcome.error);
    }
    if (!pending_) {
        return;
    }
    timer_save_delay_ += 1;
    if (timer_save_delay_ >= save_delay_steps && written) {
        pending_ = false;
        timer_save_delay_ = 0;
        tell_the_player(std::ranges::none_of(failed_files_, [](const auto& file) { return file.second; }));
    }
}

void Screen_capture::tell_the_player(bool saved) {
    if (!saved) {
        // No older picture is offered in place of the one that failed.
        POP_UP_generic::notifications(Text_Data::NOTIFICATIONS_screenshot_not_saved, "", Message::plain);
        return;
    }
    platform().set_clipboard(message_);
    // Told only now that the write has ended, so the message can show the picture read back from the file.
    POP_UP_generic::notifications(Text_Data::NOTIFICATIONS_screenshot_saved_to,
                                  fmt::format("{}\n{}",
                                              (written_.parent_path().filename() / written_.filename()).string(),
                                              Text_Data::NOTIFICATIONS_message_copied),
                                  Message::screenshot_saved);
}

} // namespace zuv
