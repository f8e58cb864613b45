#pragma once

#include "core/level/cell.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <vector>

namespace zuv {

class LineRenderer;

/// A line that records the player's point on the turning disc while its ability lasts, then thins out and goes back
/// to the pool.
class TRAIL_controller final : public Component {
public:
    /// The trail follows that kind of cell: JUMP, SPEED, FLOAT, TELEPORT or STICKY.
    TRAIL_controller(CELL_ID kind, float decay_seconds) : kind_(kind), decayDelay(decay_seconds) {}

    void setup(bool generate_trail);
    /// Empties it, clears all three one-at-a-time flags whatever its kind, and frees it.
    void reset_trail();

    bool recording() const { return trail_generating; }
    const LineRenderer& line() const { return *lineRenderer; }

    void on_enable() override;
    void on_frame() override;

private:
    void first_activation();
    void listen();
    void fade();
    void stop_recording() { trail_generating = false; }

    static constexpr int maxVertCount = 200;

    CELL_ID kind_;
    float decayDelay;
    LineRenderer* lineRenderer = nullptr;
    int vertex_count = 1;
    std::vector<Vec3> positions;
    float startLineWidth = 1;
    float line_reduction_timer = 0;
    bool trail_generating = true;
    bool condition_1 = false;
    bool condition_2 = false;
    float type_offset_y = 0;
    bool set_up_listeners = false;
};

} // namespace zuv
