#pragma once

#include "engine/render/image_effect.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// Keeps the four profiles and switches the one that the game camera's layer shows. It outlives every scene.
class post_processing_controller final : public Singleton<post_processing_controller> {
public:
    /// The layer whose passes are switched: the game camera's, while it lasts.
    Ref<ImageEffect> post_processing_volume;

    /// 1 to 4; any other number changes nothing.
    void change_post_processing_profile(int index);
    int profile() const { return profile_; }

private:
    int profile_ = 1;
};

/// On the game camera: its post-processing layer, switched as the theme of the level asks when the scene starts.
class camera_post_processing_controller final : public SceneSingleton<camera_post_processing_controller> {
public:
    void change_post_processing_state(bool state);
    ImageEffect& layer() const { return *layer_; }

    void on_create() override;
    /// After the level, and so its theme, is built.
    void on_start() override;

private:
    ImageEffect* layer_ = nullptr;
};

/// On the game camera: draws its picture in coarse square pixels while enabled.
class PixelateImageEffect final : public ImageEffect {
public:
    PixelateImageEffect();

    int tileSize = 10;

    void on_frame() override;
};

} // namespace zuv
