/*
 * Runs the background behind the select screens: it builds the level, turns it step by step, and
 * fades the tint over it. Each change of tint ends in `SetColor`, which keeps at most one fade
 * running. The mode and the tag are static, so `on_create` can restore them in a newly loaded
 * scene.
 */
#include "ui/background/ui_level_generation.h"

#include "core/disc/level_generator.h"
#include "core/disc/level_schematic_manager.h"
#include "effects/colours/colour_tags.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "state/levels/worlds.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

/// White when the table lacks the tag.
Colour tag_or_white(const std::string& tag) {
    bool found = false;
    return colour_from_tag(tag, found);
}

} // namespace

void UILevelGeneration::on_create() {
    if (settings_.loadBackgroundLevel) {
        const std::optional<std::string> text =
            SaveDataManager::GetFileForLevel(settings_.worldIndex, settings_.levelIndex);
        if (const std::optional<Level> level = text ? Level::from_text(*text) : std::nullopt) {
            parts_.levelGenerator.GenerateLevelPlatforms(*level);
            parts_.levelGenerator.reset_platform_positions();
        } else {
            spdlog::error("The background level {} of world {} cannot be built", settings_.levelIndex,
                          settings_.worldIndex);
        }
    }
    // A background loaded again shows the tint last asked for at once: the screen that loads it is zooming in over it.
    bool found = false;
    const Colour colour = colour_from_tag(CURRENT_TAG, found);
    // Without its tag the layer keeps its own colour, but at the tint's alpha, so the level still shows through.
    SetColor(found ? colour : tint(), true);
    // Calls these directly because the `SwitchTo` methods do nothing when the mode is already in
    // force, and this scene's camera and dark layer still have to be set.
    if (IS_IN_ONLINE_MODE) {
        enable_online_mode();
    } else {
        enable_offline_mode();
    }
}

void UILevelGeneration::on_start() {
    start_routine(*this, RotateLevel());
}

Routine UILevelGeneration::RotateLevel() {
    co_await next_step;
    for (;;) {
        parts_.levelGenerator.disc().RotateTransform(settings_.speed);
        co_await next_step;
    }
}

Colour UILevelGeneration::tint() const {
    return parts_.backgroundTint.colour;
}

void UILevelGeneration::ChangeTint(const std::string& new_tag) {
    // Kept before the lookup, so a tag missing from the table is remembered too, although the tint
    // does not change.
    CURRENT_TAG = new_tag;
    SetTint();
}

void UILevelGeneration::SetTint() {
    bool found = false;
    const Colour colour = colour_from_tag(CURRENT_TAG, found);
    if (found) {
        SetColor(colour);
    }
}

void UILevelGeneration::SetColor(Colour colour, bool instant) {
    targetColor_ = colour.with_alpha(settings_.opacityLevel);
    // The old fade has to stop first, or it would go on writing the tint against the new fade or
    // over the instant colour.
    if (transition_) {
        transition_->stop();
    }
    if (instant) {
        parts_.backgroundTint.colour = targetColor_;
        return;
    }
    transition_ = start_routine(*this, TransitionColor());
}

Routine UILevelGeneration::TransitionColor() {
    const Colour start = tint();
    const float length = settings_.transitionTime;
    // With a length of 0.5, t = 0.125 shows a quarter of the change. A length of 0 skips the loop,
    // and so the division.
    for (float t = 0; t < length; t += world().time().delta()) {
        parts_.backgroundTint.colour = mix(start, targetColor_, t / length);
        co_await next_frame;
    }
    // The loop ends without drawing t = `length`, so the exact target is set here.
    parts_.backgroundTint.colour = targetColor_;
}

void UILevelGeneration::SwitchToOnlineMode() {
    if (!IS_IN_ONLINE_MODE) {
        enable_online_mode();
    }
}

void UILevelGeneration::SwitchToOfflineMode() {
    if (IS_IN_ONLINE_MODE) {
        enable_offline_mode();
    }
}

void UILevelGeneration::enable_online_mode() {
    parts_.blackBackgroundTint.node().set_active(false);
    IS_IN_ONLINE_MODE = true;
    parts_.backgroundCamera.background = tag_or_white(settings_.onlineCameraBackgroundColor);
    // The tint fades while the camera's colour changes at once. `CURRENT_TAG` is left alone, so
    // the world's tint can be brought back later.
    SetColor(tag_or_white(settings_.onlineBackgroundColor));
}

// Leaves the tint as it is: after a switch from online, the world's colour returns only with
// `SetTint` or `ChangeTint`.
void UILevelGeneration::enable_offline_mode() {
    parts_.blackBackgroundTint.node().set_active(true);
    parts_.backgroundCamera.background = tag_or_white(settings_.offlineCameraBackgroundColor);
    IS_IN_ONLINE_MODE = false;
}

void UILevelGeneration::Unload() {
    world().unload_scene(node().scene());
}

} // namespace zuv
