#pragma once

#include "engine/scene/component.h"

namespace zuv {
class LevelSchematicManager;
class PlayerController;

/// A bar stretched 200 times in height that narrows by a hundredth of its width a frame and then destroys its node:
/// it lives for 101 frames, since a hundred single-precision steps of 0.01 leave a sliver above 0.
class marker_debug final : public Component {
public:
    float this_scale_x = 0;
    float this_scale_y = 0;

    void on_start() override;
    void on_frame() override;
};

/// Under `--testing`, a marker on the disc where the figure stands at each tap, turning away with the disc.
void add_tap_markers(Node& scene, LevelSchematicManager& disc, const PlayerController& player);

} // namespace zuv
