#pragma once

#include "core/level/cell.h"
#include "engine/scene/singleton.h"

namespace zuv {

class OBJECT_POOLER;

/// Starts a trail in the colour of each ability cell that the player touches. Jump and teleport trails may run several
/// at a time; of speed, float and sticky trails one runs at a time, as the three flags say.
class TrailManager final : public SceneSingleton<TrailManager> {
public:
    static inline bool speed_trail_active = false;
    static inline bool float_trail_active = false;
    static inline bool stick_trail_active = false;

    void CreateEffect(CELL_ID id);
    /// Also when a teleport has ended within a speed boost.
    void create_speed_trail();

    void on_create() override;
};

/// The pools of trails, and the manager, below `scene`.
void add_trails(Node& scene, OBJECT_POOLER& pool);

} // namespace zuv
