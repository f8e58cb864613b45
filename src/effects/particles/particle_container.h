#pragma once

#include "effects/particles/particle_kind.h"
#include "engine/scene/component.h"

namespace zuv {

/// One burst: it spreads its sparks when it is set up, and goes back to the pool 200 frames later.
class PARTICLES_player_manager final : public Component {
public:
    struct Setup {
        ParticleKind type;
        float scale_min;
        float scale_max;
        float speed_multi;
        int num_particles_min;
        /// Not itself drawn.
        int num_particles_max;
        float aspect_ratio;
        float scale_absolote_max;
        float x_pos;
        float y_pos;
    };

    void set_up(const Setup& setup);
    /// Turns the burst by `container_angle` degrees and makes its sparks.
    void create_fragments(float container_angle, ParticleKind type);

    void on_frame() override;

private:
    Setup setup_{};
    int timer1 = 0;
};

} // namespace zuv
