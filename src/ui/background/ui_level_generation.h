#pragma once

#include "engine/math/colour.h"
#include "engine/scene/routine.h"
#include "engine/scene/singleton.h"

#include <string>

namespace zuv {

class Camera;
class Image;
class LevelGenerator;

/// The slowly turning level behind the select screens, under a full-screen tint. It lives in the "UI Background"
/// scene, which the select screens load beside themselves when it is absent. Offline it shows a dark layer and takes
/// the tint of the world last asked for; online (the community pages) it takes the online tint instead. The mode and
/// the tint's tag outlive the scene, so a background loaded again wakes as it was left.
///
/// Shared interface elements park under its node while the screens change.
class UILevelGeneration final : public SceneSingleton<UILevelGeneration> {
public:
    /// The mode now in force.
    static inline bool IS_IN_ONLINE_MODE = false;
    /// The colour tag of the tint last asked for.
    static inline std::string CURRENT_TAG = "Background Tint Default";

    /// What the scene's builder wires in.
    struct Parts {
        LevelGenerator& levelGenerator;
        Image& backgroundTint;
        Image& blackBackgroundTint;
        Camera& backgroundCamera;
    };

    /// How the scene's builder sets it up.
    struct Settings {
        /// Turning rate handed to the disc on every step: 0.3 degrees a step at 30.
        float speed = 30;
        /// Alpha of every tint; the alpha of a colour tag is not used.
        float opacityLevel = 0.5F;
        /// The built-in level shown.
        int worldIndex = 0;
        int levelIndex = 6;
        bool loadBackgroundLevel = true;
        /// Seconds.
        float transitionTime = 0.5F;
        // Colour tags.
        std::string onlineBackgroundColor = "Background Tint Online";
        std::string onlineCameraBackgroundColor = "Background Camera Online";
        std::string offlineCameraBackgroundColor = "Background Camera Offline";
    };

    UILevelGeneration(Parts parts, Settings settings) : parts_(parts), settings_(std::move(settings)) {}

    /// Tints the background with the colour of `new_tag`, and keeps the tag.
    void ChangeTint(const std::string& new_tag);
    /// Tints with the colour of `CURRENT_TAG`; a tag missing from the table leaves the tint as it is.
    void SetTint();
    /// Moves the tint to `colour` with `opacityLevel` as its alpha, over `transitionTime` from wherever it is now,
    /// or at once when `instant`. It follows the game's time scale, so it stands still at 0.
    void SetColor(Colour colour, bool instant = false);
    /// Nothing when already in that mode.
    void SwitchToOnlineMode();
    void SwitchToOfflineMode();
    /// Unloads the whole background scene, at the end of the frame.
    void Unload();

    const Settings& settings() const { return settings_; }
    Colour targetColor() const { return targetColor_; }
    Colour tint() const;

    void on_create() override;
    void on_start() override;

private:
    void enable_online_mode();
    void enable_offline_mode();
    Routine RotateLevel();
    Routine TransitionColor();

    Parts parts_;
    Settings settings_;
    Colour targetColor_;
    Ref<Task> transition_;
};

/// Defines the "UI Background" scene.
void define_ui_background_scene();

} // namespace zuv
