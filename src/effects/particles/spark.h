#pragma once

#include "effects/particles/particle_kind.h"
#include "engine/scene/component.h"

namespace zuv {

class SpriteRenderer;

/// One spark of a burst. It moves and shrinks by fixed amounts each frame, and goes back to the pool when it is small.
/// A burnt-out firework spark may start the next firework where it ends.
class PARTICLES_behaviour final : public Component {
public:
    /// Where it starts, in its parent's space, and how it flies.
    void set_up(float this_scale_here, float speed_multiplier, float spray_aspect_ratio, float x_pos, float y_pos,
                ParticleKind type);

    ParticleKind kind() const { return this_type; }
    float scale() const { return this_scale; }
    float speed_x_now() const { return speed_x; }
    float speed_y_now() const { return speed_y; }

    void on_create() override;
    void on_frame() override;

private:
    void scale_to_match_speed();
    void create_more_fireworks() const;
    void burn_out();
    void go_idle();

    SpriteRenderer* sprite_ = nullptr;
    float this_x = 0;
    float this_y = 0;
    float this_z = 0;
    float speed_x = 0;
    float speed_y = 0;
    float this_scale = 0;
    float angle = 0;
    float start_speed_x = 0;
    float start_speed_y = 0;
    ParticleKind this_type = ParticleKind::death_spray;
    float effect_multiplier = 1;
};

} // namespace zuv
