#pragma once

#include "core/level/cell.h"
#include "engine/math/colour.h"
#include "engine/scene/component.h"

#include <optional>

namespace zuv {

class MeshRenderer;

/// Animates one wedge or coin, frame by frame: it flies in after a reset, flashes when it is touched, and vanishes
/// after a death. It is disabled while it has nothing to do.
class platform_controller final : public Component {
public:
    platform_controller(MeshRenderer& renderer, CELL_ID kind, int segment);

    /// Hides it and starts the flight again.
    void reset_to_start_positions();
    void make_platforms_disappear();
    /// Starts or renews the flash. Only ability platforms flash.
    void make_this_platform_go_white();

    void on_create() override;
    void on_frame() override;

private:
    enum class Motion { flying_in, at_rest, dissolving };

    struct Flash {
        int frames_left = 0;
        Colour original_colour;
        /// How far it has got from white back to that colour.
        float progress = 0;
    };

    void begin(Motion motion);
    void set_depth(float depth) const;
    void fly_in();
    void dissolve();
    void fade_flash();

    MeshRenderer& renderer_;
    CELL_ID kind_;
    int flight_delay_;
    Motion motion_ = Motion::flying_in;
    int motion_frames_ = 0;
    std::optional<Flash> flash_;
};

} // namespace zuv
