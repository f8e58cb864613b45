/*
 * Drives the background level behind the select screens one step at a time: the step word is read,
 * the background is found or loaded, the step is applied, and the answer tells the mode, tag,
 * current tint and target tint. Unloading takes its own early way out, so that it doesn't load a
 * background just to remove it, and answers only whether one is still there.
 */
#include "drive/background_commands.h"

#include "core/status/scene_names.h"
#include "engine/engine.h"
#include "ui/background/ui_level_generation.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace zuv::drive {
namespace {

nlohmann::ordered_json colour_json(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

// With `alone` the scene is loaded even if a background is there already. A frame runs before the
// second search, and a failed load throws, so the caller gets a reference and needs no null check.
UILevelGeneration& loaded_background(ScriptedPlayer& player, bool alone) {
    if (alone || !UILevelGeneration::find()) {
        world().load_scene(scene_names::ui_background, alone ? World::Load::single : World::Load::additive);
        player.frames(1);
    }
    UILevelGeneration* background = UILevelGeneration::find();
    if (!background) {
        throw std::runtime_error("the background did not load");
    }
    return *background;
}

} // namespace

void drive_background(Request& request) {
    const std::string step = request.word();
    const std::string tag = step == "tint" ? request.rest() : std::string();
    request.end();
    if (step == "unload") {
        if (UILevelGeneration* background = UILevelGeneration::find()) {
            background->Unload();
        }
        request.player.frames(1);
        request.answer["loaded"] = UILevelGeneration::find() != nullptr;
        return;
    }
    // The empty step and "state" come through here too, so merely asking for the state loads the
    // background when it is absent.
    UILevelGeneration& background = loaded_background(request.player, step == "alone");
    if (step == "online") {
        background.SwitchToOnlineMode();
    } else if (step == "offline") {
        background.SwitchToOfflineMode();
    } else if (step == "tint") {
        background.ChangeTint(tag);
    } else if (!step.empty() && step != "state" && step != "alone") {
        throw std::runtime_error("the step is alone, online, offline, tint TAG, unload or state");
    }
    request.answer["online"] = UILevelGeneration::IS_IN_ONLINE_MODE;
    request.answer["tag"] = UILevelGeneration::CURRENT_TAG;
    request.answer["tint"] = colour_json(background.tint());
    request.answer["target"] = colour_json(background.targetColor());
}

} // namespace zuv::drive
