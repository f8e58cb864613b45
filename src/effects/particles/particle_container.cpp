/*
 * Spreads one burst of pooled sparks and then counts frames until its own node can be switched off
 * for reuse. `set_up` must come before `create_fragments`, which reads the counts, scales and
 * position stored there. The sparks become children of the burst's node and from then on move by
 * themselves.
 */
#include "effects/particles/particle_container.h"

#include "core/pool/object_pooler.h"
#include "effects/particles/spark.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace zuv {
namespace {

constexpr int lifetime_frames = 200;
/// Fireworks far off the disc start at its centre.
constexpr float farthest_firework = 60;

} // namespace

void PARTICLES_player_manager::set_up(const Setup& setup) {
    setup_ = setup;
    // The node is reused, so the count left from an earlier burst must not shorten this one.
    timer1 = 0;
    if (setup.type != ParticleKind::death_spray) {
        // Each axis is tested by itself: (70, 10) becomes (0, 10), while exactly 60 is kept.
        const auto held = [](float value) { return std::abs(value) > farthest_firework ? 0.0F : value; };
        setup_.x_pos = held(setup.x_pos);
        setup_.y_pos = held(setup.y_pos);
    }
}

void PARTICLES_player_manager::create_fragments(float container_angle, ParticleKind type) {
    node().set_angle(container_angle);
    OBJECT_POOLER* pool = OBJECT_POOLER::SharedInstance.get();
    // The count is drawn afresh before every spark, so small bursts are likelier than the range suggests.
    for (int made = 0; made < rng().range(setup_.num_particles_min, setup_.num_particles_max); ++made) {
        const float scale = std::min(rng().range(setup_.scale_min, setup_.scale_max), setup_.scale_absolote_max);
        // A failed request still counts towards `made`, so an empty pool cannot keep the loop
        // running.
        Node* spark = pool ? pool->GetPooledObject(pool_tags::spark) : nullptr;
        if (!spark) {
            spdlog::warn("FRAGMENT = NULL!!!!");
            continue;
        }
        spark->set_active(true);
        spark->set_parent(node());
        // Has to precede the spark's `set_up`, which reads a death spray's starting size back from
        // the node.
        spark->set_scale({scale, scale, 1});
        spark->get<PARTICLES_behaviour>()->set_up(scale, setup_.speed_multi, setup_.aspect_ratio, setup_.x_pos,
                                                  setup_.y_pos, type);
    }
}

void PARTICLES_player_manager::on_frame() {
    // The count is raised before the test, so the node is switched off on the 201st frame.
    if (++timer1 > lifetime_frames) {
        timer1 = 0;
        node().set_active(false);
    }
}

} // namespace zuv
