#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuv::server {

enum class SETTING_KIND { integer, number, text, flag };

/// A setting that the operator can change. Shown ones go to the game as its remote settings; the others rule the
/// service itself.
struct Setting {
    std::string_view key;
    SETTING_KIND kind;
    std::string_view initial;
    bool shown = true;
};

std::span<const Setting> all_settings();
const Setting* find_setting(std::string_view key);
/// The value in its stored form, or nothing when it does not fit the setting's kind.
std::optional<std::string> checked_setting_value(const Setting& setting, std::string_view value);

/// Settings that the service itself reads.
namespace setting {
/// Where players reach the service, such as "https://community.example:8750"; empty for the address it listens on.
inline constexpr std::string_view public_address = "PUBLIC_ADDRESS";
inline constexpr std::string_view competition_days = "COMPETITION_DAYS";
inline constexpr std::string_view login_attempts = "LOGIN_ATTEMPTS_BEFORE_LOCK";
inline constexpr std::string_view lock_minutes = "LOGIN_LOCK_MINUTES";
inline constexpr std::string_view upload_address_minutes = "UPLOAD_ADDRESS_MINUTES";
inline constexpr std::string_view spam_limit_minutes = "SPAM_LIMIT_MINS";
inline constexpr std::string_view spam_limit_levels = "SPAM_LIMIT_LEVELS";
inline constexpr std::string_view title_holder = "GOD_OF_OLYMPUS";
inline constexpr std::string_view title_touches = "GOD_OF_OLYMPUS_TOUCHES";
inline constexpr std::string_view title_cost = "GOD_OF_OLYMPUS_COST";
inline constexpr std::string_view promoted_days = "PROMOTED_LEVEL_DAYS";
inline constexpr std::string_view promotion_cooldown_hours = "PROMOTED_LEVEL_COOLDOWN_HOURS";
inline constexpr std::string_view promotions_closed = "BAN_ANDROID_PROMOTERS";
/// `BANNED_PROMOTER_01` to `_05`.
inline constexpr std::string_view banned_promoter_prefix = "BANNED_PROMOTER_0";
inline constexpr int banned_promoter_count = 5;
} // namespace setting

} // namespace zuv::server
