#pragma once

#include "engine/scene/singleton.h"

#include <functional>
#include <string_view>

/// Our own placements: no ad network is called. In the phone edition a placement is a modal card that plays for a
/// few seconds and may be skipped; in the desktop edition no placement is ever ready.
namespace zuv::ADVERTS_Manager {

enum class AdResult { failed, skipped, finished };

inline constexpr std::string_view normal_ad_ID = "video";
inline constexpr std::string_view reward_ad_ID = "rewardedVideo";

/// How long the card plays before it counts as watched.
inline constexpr int card_seconds = 5;

/// The card closes as a plain pop-up.
void fill_advert_close_rule();

bool is_ready();
/// Shows a placement from the next frame on, in the scene that is shown then; `answered` hears its result exactly
/// once, also when the card goes with its scene.
void play(std::string_view placement, std::function<void(AdResult)> answered = {});

} // namespace zuv::ADVERTS_Manager
