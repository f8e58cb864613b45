#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"
#include "ui/screens/screen_zoom.h"

#include <array>
#include <string>
#include <string_view>

namespace zuv {

class Node;

/// The screen of the settings scene: a menu screen with nothing of its own.
class SettingsScreenPublic final : public PreGameUIScreen {};

/// The layers of the music that the settings switch on and off.
enum class MusicLayer { melody_one, melody_two, kick, snare, hi_hat, coin_sound_effects };

struct MusicLayerSwitch {
    MusicLayer layer;
    /// A key that was never stored counts as on.
    const char* preference_key;
    /// The name of its control.
    const char* control;
    const std::string* caption;
};
extern const std::array<MusicLayerSwitch, 6> music_layer_switches;

/// Flips a switch in the preferences and saves them at once: whether the layer is on now.
bool flip_music_layer(std::string_view preference_key);
/// What a switch's label says.
std::string on_off(bool on);

/// The debug unlock indices after a step: the world one within the built-in worlds, the level one from 0 up.
int stepped_world_unlock(int value, int direction);
int stepped_level_unlock(int value, int direction);

/// What the controls of the settings scene do.
class SettingsScreen final : public Component {
public:
    struct Scene {
        Text& debugLevelIndexUI;
        Text& debugWorldIndexUI;
        /// In the order of `music_layer_switches`.
        std::array<Text*, 6> layer_labels;
    };
    explicit SettingsScreen(const Scene& scene);

    void on_start() override;

    /// Empties the preferences and the progress, saves them, and forgets the stored account.
    static void ResetData();
    /// The six switch labels as the preferences now stand.
    void show_switches();
    static void ResetLogin();
    void OnWorldIndexDirection(int direction);
    void OnLevelIndexDirection(int direction);
    void Toggle(MusicLayer layer);

private:
    void show_unlocks();

    Ref<Text> debugLevelIndexUI_;
    Ref<Text> debugWorldIndexUI_;
    std::array<Ref<Text>, 6> layer_labels_;
};

/// The settings screen in its scene.
void build_settings_screen(Node& scene);

} // namespace zuv
