#pragma once

#include "engine/scene/component.h"

namespace zuv {

/// The arrowhead on the rim of the disc that shows where the figure will drop in. It grows half a second after every
/// reset and shrinks away when play starts. Its node's parent is the disc.
class StartMarker final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    bool showing_ = false;
    int frames_since_reset_ = 0;
    float marker_scale = 0;
};

} // namespace zuv
