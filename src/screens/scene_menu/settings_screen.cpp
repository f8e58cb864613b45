/*
 * Changes the settings where they are kept, the preferences and two static fields of the select
 * managers, while the screen itself holds only references to the labels that show them. A handler
 * changes the stored value first and then rewrites its label from the result. The reset and the
 * log-out are static and touch no label, so a caller with switches on show has to call
 * `show_switches` afterwards.
 */
#include "screens/scene_menu/settings_screen.h"

#include "core/level/preference_keys.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "menu/select/level_select_manager.h"
#include "menu/select/world_select_manager.h"
#include "online/wrapper/game_service.h"
#include "state/files/array_packer.h"
#include "state/levels/worlds.h"
#include "state/state_events.h"
#include "state/store/progress.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace zuv {

namespace settings = GlobalSettings;

// An entry's place must equal its `MusicLayer` value, because `Toggle` uses the enum as an index:
// `snare` is 3 and stands at index 3. The label arrays follow the same order.
const std::array<MusicLayerSwitch, 6> music_layer_switches{{
    {MusicLayer::melody_one, settings::MELODY_ONE_ENABLED_SAVE_KEY, "melody one", &Text_Data::SETTINGS_melody_one},
    {MusicLayer::melody_two, settings::MELODY_TWO_ENABLED_SAVE_KEY, "melody two", &Text_Data::SETTINGS_melody_two},
    {MusicLayer::kick, settings::KICK_DRUM_ENABLED_SAVE_KEY, "kick", &Text_Data::SETTINGS_kick},
    {MusicLayer::snare, settings::SNARE_ENABLED_SAVE_KEY, "snare", &Text_Data::SETTINGS_snare},
    {MusicLayer::hi_hat, settings::HI_HAT_ENABLED_SAVE_KEY, "hi-hat", &Text_Data::SETTINGS_hi_hat},
    {MusicLayer::coin_sound_effects, settings::COIN_SFX_ENABLED_SAVE_KEY, "bit sounds",
     &Text_Data::SETTINGS_bit_sounds},
}};

// The default has to be the one the labels use: a key never stored reads as on, so the first press
// stores and returns false.
bool flip_music_layer(std::string_view preference_key) {
    const bool value = PrefsArrayPacker::GetBool(preference_key, true);
    PrefsArrayPacker::SetBool(preference_key, !value);
    preferences().save();
    return !value;
}

std::string on_off(bool on) {
    return on ? "On" : "Off";
}

// The number of worlds is itself allowed: with 5 worlds a step up from 5 stays at 5, and a step
// down from 0 stays at 0.
int stepped_world_unlock(int value, int direction) {
    return std::clamp(value + direction, 0, SaveDataManager::GetNumberOfWorlds());
}

// Only the lower end is held: 0 - 1 gives 0, while no number of levels limits a step up.
int stepped_level_unlock(int value, int direction) {
    return std::max(0, value + direction);
}

SettingsScreen::SettingsScreen(const Scene& scene)
    : debugLevelIndexUI_(&scene.debugLevelIndexUI), debugWorldIndexUI_(&scene.debugWorldIndexUI) {
    std::ranges::copy(scene.layer_labels, layer_labels_.begin());
}

// The index labels are built empty and get their first text here; the switch labels are already
// filled by the builder.
void SettingsScreen::on_start() {
    show_unlocks();
}

void SettingsScreen::show_unlocks() {
    if (debugLevelIndexUI_) {
        debugLevelIndexUI_->set_text(fmt::format("{}", LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE));
    }
    if (debugWorldIndexUI_) {
        debugWorldIndexUI_->set_text(fmt::format("{}", WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE));
    }
}

void SettingsScreen::ResetData() {
    // The event comes last, once the emptied preferences and progress have been saved, so that its
    // listeners meet the state after the reset.
    preferences().clear();
    SaveDataManager::InitializeData();
    // The progress lives in a file of its own: without this it would come back at the next start.
    SaveDataManager::Save_offline_level_progress();
    preferences().save();
    // The stored account is forgotten as at the wheel menu's reset, or the next start would offer it to the service
    // with the password just deleted.
    EventsManager::Raise(GameStateResetEvent{});
}

void SettingsScreen::show_switches() {
    for (std::size_t i = 0; i < music_layer_switches.size(); ++i) {
        if (layer_labels_[i]) {
            layer_labels_[i]->set_text(on_off(PrefsArrayPacker::GetBool(music_layer_switches[i].preference_key, true)));
        }
    }
}

void SettingsScreen::ResetLogin() {
    GameServiceManager::ResetAuthentication();
}

void SettingsScreen::OnWorldIndexDirection(int direction) {
    // Bound by reference, so the assignment writes the select manager's own static; nothing here
    // stores it in the preferences.
    int& unlock = WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE;
    unlock = stepped_world_unlock(unlock, direction);
    show_unlocks();
}

void SettingsScreen::OnLevelIndexDirection(int direction) {
    int& unlock = LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE;
    unlock = stepped_level_unlock(unlock, direction);
    show_unlocks();
}

void SettingsScreen::Toggle(MusicLayer layer) {
    const auto row = static_cast<std::size_t>(layer);
    // The new value is already saved when the label is touched, so a label that is gone costs only
    // the display.
    const bool on = flip_music_layer(music_layer_switches[row].preference_key);
    if (layer_labels_[row]) {
        layer_labels_[row]->set_text(on_off(on));
    }
}

} // namespace zuv
