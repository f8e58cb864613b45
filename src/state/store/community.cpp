/*
 * Limits how often the player may upload and promote levels, and keeps a fixed table of followed
 * creators. Uploads are counted within a time window, while promotions wait out a cooldown from
 * the last one. Changes go through helpers that also mark the save file.
 */
#include "state/store/community.h"

#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/changes.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::SaveDataManager {

namespace {

constexpr int minutes_per_hour = 60;
constexpr int seconds_per_minute = 60;

std::int64_t whole_seconds_since(StoredTime then) {
    // The division drops fractions, so 59.9 seconds count as 59.
    return then.elapsed() / std::chrono::seconds(1);
}

} // namespace

// Not a pure query: once the window has run out, the call starts a new one at the present moment
// and clears the count. It does not count the upload itself; increase_num_uploads_spam_check does.
bool can_i_upload_a_level() {
    if (get_time_left_until_can_upload() > 0) {
        return num_levels_uploaded_spam_check < RemoteVariables::SPAM_LIMIT_LEVELS;
    }
    set_and_mark(first_level_uploaded_time_reset, StoredTime::now_local());
    set_and_mark(num_levels_uploaded_spam_check, 0);
    return true;
}

void increase_num_uploads_spam_check() {
    add_and_mark(num_levels_uploaded_spam_check);
}

int get_time_left_until_can_upload() {
    // Widened before multiplying, so a large number of minutes cannot overflow an int. A window of
    // 60 minutes with 600 seconds gone leaves 3600 - 600 = 3000.
    const std::int64_t window = std::int64_t{RemoteVariables::SPAM_LIMIT_MINS} * seconds_per_minute;
    return saturate(window - whole_seconds_since(first_level_uploaded_time_reset));
}

bool can_i_promote_a_level() {
    const int seconds_left = get_time_left_until_can_promote();
    if (seconds_left < 0 && !RemoteVariables::BAN_ANDROID_PROMOTERS) {
        return true;
    }
    spdlog::info("TOO MANY LEVELS - UPLOADED COOLDOWN ACTIVATED mins = {}", seconds_left);
    return false;
}

void set_time_last_promoted() {
    set_and_mark(first_promoted_time_reset, StoredTime::now_local());
}

int get_time_left_until_can_promote() {
    const float cooldown = static_cast<float>(RemoteVariables::PROMOTED_LEVEL_COOLDOWN_HOURS) * minutes_per_hour;
    const float passed = static_cast<float>(whole_seconds_since(first_promoted_time_reset)) / seconds_per_minute;
    // Works in minutes and converts at the end: a cooldown of 2 hours with 1800 seconds gone gives
    // (120 - 30) * 60 = 5400 seconds.
    return round_saturating((cooldown - passed) * seconds_per_minute);
}

bool check_name_not_on_banned_promoter_list() {
    return std::ranges::any_of(RemoteVariables::BANNED_PROMOTER, [](const RemoteVariables::Text& name) {
        return name == GameServiceManager::playerName;
    });
}

void set_following_creator_name(int index, const std::string& creator_name) {
    set_entry_and_mark(following_creator_name_int, index, creator_name);
}

std::string get_following_creator_name(int index) {
    const std::string* name = entry_at(following_creator_name_int, index);
    return name ? *name : std::string();
}

void set_following_creator_slot_state(int index, bool active) {
    set_entry_and_mark(following_creator_slot_active_int, index, active ? 1 : 0);
}

bool check_following_creator_slot_active(int index) {
    const int* active = entry_at(following_creator_slot_active_int, index);
    // The null check covers an index outside the table, which therefore reads as inactive.
    return active && *active == 1;
}

bool check_following(std::string_view creator_name) {
    for (int slot = 0; slot < following_slots; ++slot) {
        // The slot must be active as well, because switching one off leaves its old name in place.
        if (check_following_creator_slot_active(slot) &&
            following_creator_name_int[static_cast<std::size_t>(slot)] == creator_name) {
            return true;
        }
    }
    return false;
}

} // namespace zuv::SaveDataManager
