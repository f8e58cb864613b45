#pragma once

#include "effects/particles/particle_kind.h"
#include "engine/scene/singleton.h"

namespace zuv {

class OBJECT_POOLER;

/// Decides when and what bursts: the spray of a death, the glitch bars of the celebration, and the fireworks at the end
/// of a level, which grade the play and chain from their burnt-out sparks.
class player_particles final : public SceneSingleton<player_particles> {
public:
    /// Shared by all sparks until the next reset.
    static inline float firework_multiplier = 0.8F;
    /// The chance that a burnt-out firework spark starts another; it falls with every chained burst.
    static inline float firework_quantity_probability = 1;
    /// From each reset until the show begins, every firework spark vanishes.
    static inline bool make_all_particles_inactive = true;

    static void reset_particles();

    void create_explosion(float player_x, float player_y, ParticleKind type);
    void create_glitch_win_effects(bool floor);
    /// Starts the show: up to three bursts at once.
    void end_of_level_fireworks();
    /// One firework at that place, graded by the play just finished: none if it met no target.
    void subsequent_end_of_level_fireworks(float parent_x, float parent_y);

    void on_create() override;

private:
    /// The disc's own small tilt, which the bursts take.
    static float disc_tilt();
    bool completed_before() const;

    float speed_multiplier = 0;
    bool level_completed = false;
    float this_x = 0;
    float this_y = 0;
};

/// The pools of sparks and bursts, and the manager, below `scene`.
void add_particles(Node& scene, OBJECT_POOLER& pool);

} // namespace zuv
