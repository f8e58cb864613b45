#include "effects/trails/trail_manager.h"

#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "core/player/player_controller.h"
#include "core/pool/object_pooler.h"
#include "effects/trails/trail_controller.h"
#include "engine/scene/node.h"

#include <array>

namespace zuv {
namespace {

struct TrailKind {
    CELL_ID cell;
    const char* tag;
    /// Seconds in which it thins out.
    float decay;
    int ahead;
};

constexpr std::array trail_kinds = {
    TrailKind{CELL_ID::JUMP, "TRAILS_jump", 0.35F, 4},   TrailKind{CELL_ID::SPEED, "TRAILS_speed", 0.5F, 2},
    TrailKind{CELL_ID::FLOAT, "TRAILS_float", 0.5F, 2},  TrailKind{CELL_ID::TELEPORT, "TRAILS_warp", 0.35F, 3},
    TrailKind{CELL_ID::STICKY, "TRAILS_stick", 0.5F, 2},
};

const char* tag_of(CELL_ID cell) {
    for (const TrailKind& kind : trail_kinds) {
        if (kind.cell == cell) {
            return kind.tag;
        }
    }
    return nullptr;
}

/// A trail of that kind, recording on the disc; none if the pool has no such trail.
void start_trail(CELL_ID cell) {
    OBJECT_POOLER* pool = OBJECT_POOLER::SharedInstance.get();
    Node* trail = pool ? pool->GetPooledObject(tag_of(cell)) : nullptr;
    if (!trail) {
        return;
    }
    // Its points are the disc's, so that they stay where they were drawn as the disc turns.
    if (auto* disc = LevelSchematicManager::find()) {
        trail->set_parent(disc->node());
    }
    trail->set_position({0, 0, 0});
    trail->set_rotation({1, 0, 0, 0});
    trail->set_active(true);
    trail->get<TRAIL_controller>()->setup(true);
}

} // namespace

void TrailManager::on_create() {
    // A trail that ran when the last scene ended never cleared its flag, and this scene's trails cannot.
    speed_trail_active = float_trail_active = stick_trail_active = false;
    EventsManager::AddListener<SpecialAbilityEvent>(
        *this, [this](const SpecialAbilityEvent& evt) { CreateEffect(evt.overlappedCell); });
    // A teleport stops the speed trail; if the boost outlasts it, the trail starts again from the new place.
    EventsManager::AddListener<WarpEvent_finished>(*this, [this] {
        if (const auto* player = PlayerController::find(); player && player->attempt().state().boost.is_active()) {
            create_speed_trail();
        }
    });
    EventsManager::AddListener<FloatReleasedEvent>(*this, [] { float_trail_active = false; });
}

void TrailManager::CreateEffect(CELL_ID id) {
    switch (id) {
    case CELL_ID::SPEED:
        if (!speed_trail_active) {
            create_speed_trail();
        }
        break;
    case CELL_ID::JUMP:
    case CELL_ID::TELEPORT:
        start_trail(id);
        break;
    case CELL_ID::FLOAT:
        if (!std::exchange(float_trail_active, true)) {
            start_trail(id);
        }
        break;
    case CELL_ID::STICKY:
        if (!std::exchange(stick_trail_active, true)) {
            start_trail(id);
        }
        break;
    default:
        break;
    }
}

void TrailManager::create_speed_trail() {
    speed_trail_active = true;
    start_trail(CELL_ID::SPEED);
}

void add_trails(Node& scene, OBJECT_POOLER& pool) {
    for (const TrailKind& kind : trail_kinds) {
        pool.itemsToPool.push_back(
            {kind.tag, [kind](Node& node) { node.add<TRAIL_controller>(kind.cell, kind.decay); }, kind.ahead, true});
    }
    scene.add_child("Trails").add<TrailManager>();
}

} // namespace zuv
