/*
 * Records the player's points into a line, then thins the line out and frees the trail for reuse.
 * The first enabling makes the line and subscribes to the events that suit the kind of cell; setup
 * comes after it and starts a recording. Events that end an ability mostly set flags, and the
 * frame update acts on them, while a death or a reset empties the trail at once. The one-at-a-time
 * flags live in TrailManager and are shared by all trails.
 */
#include "effects/trails/trail_controller.h"

#include "core/disc/level_schematic_manager.h"
#include "core/events/events.h"
#include "effects/colours/theme.h"
#include "effects/trails/trail_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace zuv {
namespace {

/// The line as wide as the figure's body is a little too heavy.
constexpr float line_width = 0.3F;

// Without a disc the origin stands in, so a recording trail still gets its point.
Vec3 player_point(float offset) {
    const auto* disc = LevelSchematicManager::find();
    return disc ? disc->GetPlayerPosition(offset) : Vec3(0);
}

} // namespace

void TRAIL_controller::on_enable() {
    // The exchange sets the flag and returns its old value, so a trail reused from the pool does
    // not add a second line or a second set of listeners.
    if (!std::exchange(set_up_listeners, true)) {
        first_activation();
    }
}

void TRAIL_controller::first_activation() {
    // The theme in force now gives the line its material for good; a textured theme draws every trail alike.
    const bool textured = Colours::back_num == Colours::textured_theme;
    lineRenderer = &node().add<LineRenderer>(Colours::block_material(textured ? CELL_ID::NORMAL : kind_), line_width);
    startLineWidth = lineRenderer->width_factor;
    positions.reserve(maxVertCount + 1);
    // SPEED is offset the opposite way to FLOAT and STICKY, so a speed trail recorded along with
    // either does not cover it.
    if (kind_ == CELL_ID::SPEED) {
        type_offset_y = -0.05F;
    } else if (kind_ == CELL_ID::FLOAT || kind_ == CELL_ID::STICKY) {
        type_offset_y = 0.05F;
    }
    listen();
}

void TRAIL_controller::listen() {
    using EventsManager::AddListener;
    switch (kind_) {
    case CELL_ID::JUMP:
        AddListener<OnCeilingOrFloorHit>(*this, [this] { stop_recording(); });
        break;
    case CELL_ID::SPEED:
        AddListener<OnSpeedEventFinished>(*this, [this] {
            stop_recording();
            // Cleared when recording stops, not when the fade ends, so a new speed trail can start
            // while this one is still thinning.
            TrailManager::speed_trail_active = false;
        });
        AddListener<WarpEvent>(*this, [this] {
            stop_recording();
            TrailManager::speed_trail_active = false;
        });
        break;
    case CELL_ID::FLOAT:
        // A hit alone does not end the recording: the physics handler must change as well. The two
        // may come in either order, and on_frame tests for both.
        AddListener<OnCeilingOrFloorHit>(*this, [this] { condition_2 = true; });
        AddListener<BasePhysicsHandlerChange>(*this, [this] { condition_1 = true; });
        AddListener<WarpEvent>(*this, [this] {
            stop_recording();
            TrailManager::float_trail_active = false;
        });
        break;
    case CELL_ID::STICKY:
        AddListener<OnCeilingOrFloorHit>(*this, [this](const OnCeilingOrFloorHit& hit) {
            // Only a landing: a head hit leaves it stuck.
            if (hit.yVelocityBeforeHit < 0) {
                condition_2 = true;
            }
        });
        AddListener<BasePhysicsHandlerChange>(*this, [this] { condition_1 = true; });
        break;
    // TELEPORT has no ending event of its own; on_frame stops it once the second point is in.
    default:
        break;
    }
    AddListener<OnPlayerDeath>(*this, [this] { reset_trail(); });
    AddListener<ResetEvent>(*this, [this] { reset_trail(); });
    AddListener<OnAllCoinsCollected>(*this, [this] { stop_recording(); });
}

void TRAIL_controller::setup(bool generate_trail) {
    trail_generating = generate_trail;
    condition_1 = false;
    condition_2 = false;
    // A teleport stores the old place now and gets the new one from on_frame. Other kinds begin
    // with the empty line that reset_trail left. The renderer must exist here, so the node has to
    // be enabled before setup.
    if (kind_ == CELL_ID::TELEPORT) {
        vertex_count = 0;
        positions.assign({player_point(type_offset_y)});
        lineRenderer->points = positions;
    }
}

void TRAIL_controller::reset_trail() {
    vertex_count = 0;
    line_reduction_timer = 0;
    positions.clear();
    // There is no renderer until the first enabling, and this method can be called before that.
    if (lineRenderer) {
        lineRenderer->width_factor = startLineWidth;
        lineRenderer->points.clear();
    }
    TrailManager::speed_trail_active = false;
    TrailManager::float_trail_active = false;
    TrailManager::stick_trail_active = false;
    node().set_active(false);
}

// After a reset vertex_count is 0, so the first frame only raises it to 1 and points are added
// from the second frame on. For a teleport that second frame adds the new place beside the stored
// one, draws both points and begins the fade.
void TRAIL_controller::on_frame() {
    if (!trail_generating) {
        fade();
    } else if (vertex_count >= 1) {
        if (condition_1 && condition_2 && (kind_ == CELL_ID::FLOAT || kind_ == CELL_ID::STICKY)) {
            stop_recording();
            (kind_ == CELL_ID::FLOAT ? TrailManager::float_trail_active : TrailManager::stick_trail_active) = false;
            condition_1 = condition_2 = false;
        }
        int shown = vertex_count + (kind_ == CELL_ID::TELEPORT ? 1 : 0);
        positions.push_back(player_point(type_offset_y));
        if (kind_ == CELL_ID::TELEPORT && vertex_count == 1) {
            // A teleport's trail is the jump from the old place to the new; its end ends the teleport.
            stop_recording();
            EventsManager::Raise(WarpEvent_finished{});
        }
        // At a count of 200 the 200th point goes in and the oldest drops out, leaving 199. The
        // count falls to 199 and is raised again below, so each later frame moves the window on by
        // one point.
        if (shown >= maxVertCount) {
            positions.erase(positions.begin());
            --vertex_count;
            shown = vertex_count;
        }
        const auto count = std::min(positions.size(), static_cast<std::size_t>(std::max(shown, 0)));
        lineRenderer->points.assign(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(count));
        if (!trail_generating) {
            fade();
        }
    }
    ++vertex_count;
}

void TRAIL_controller::fade() {
    // The width is set before the timer advances, so the first fading frame is still full width;
    // with a decay of 0.5 seconds it is half after 0.25. A decay of zero goes straight to the
    // reset and never divides.
    if (line_reduction_timer < decayDelay) {
        lineRenderer->width_factor = startLineWidth * (1 - line_reduction_timer / decayDelay);
        line_reduction_timer += game_time().delta();
    } else {
        reset_trail();
    }
}

} // namespace zuv
