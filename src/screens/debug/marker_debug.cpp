/*
 * Under testing, a listener on the scene answers each tap by hanging a thin bar on the disc at the
 * figure's place. From then on each bar runs by itself: it narrows every frame and at the end
 * destroys its own node, so the listener keeps no list of them.
 */
#include "screens/debug/marker_debug.h"

#include "core/disc/level_schematic_manager.h"
#include "core/level/global_settings.h"
#include "core/player/player_controller.h"
#include "core/rules/events.h"
#include "effects/colours/colours.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/events.h"
#include "engine/scene/node.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace zuv {
namespace {

/// Before the stretch: a bar as wide as half the figure and 1.6 high, across two rings around the figure.
constexpr Vec2 marker_size{0.24F, 0.008F};

class TapMarkers final : public Component {
public:
    TapMarkers(LevelSchematicManager& disc, const PlayerController& player) : disc_(&disc), player_(&player) {}

    void on_create() override {
        EventsManager::AddListener<TapMadeEvent>(*this, [this] { place_marker(); });
    }

private:
    void place_marker() const {
        // Either object can go before the listener does, and then the tap leaves no marker.
        if (!disc_ || !player_) {
            return;
        }
        Node& marker = disc_->node().add_child("Tap marker");
        // The marker is already a child of the disc here, so setting its world position also
        // settles the local position that gives the angle below.
        marker.set_world_position(player_->GetPlayerGraphicPos());
        // Along the radius, as the disc's own rings are crossed.
        const Vec3 place = marker.position();
        // The bar's long side is its height, hence the quarter turn: a marker straight above the
        // disc's centre has a direction of 90 degrees and is turned by 0.
        marker.set_angle(glm::degrees(std::atan2(place.y, place.x)) - 90.0F);
        marker.add<SpriteRenderer>(Picture{}, marker_size, Colours::pure_white.with_alpha(0.85F));
        marker.add<marker_debug>();
    }

    Ref<LevelSchematicManager> disc_;
    Ref<const PlayerController> player_;
};

} // namespace

void marker_debug::on_start() {
    this_scale_x = 1;
    // Turns the height of 0.008 into 1.6.
    this_scale_y = 200;
}

void marker_debug::on_frame() {
    // A fixed step per frame, not per second, so a higher frame rate shortens the marker's life.
    this_scale_x -= 0.01F;
    node().set_scale({this_scale_x, this_scale_y, 1});
    if (this_scale_x <= 0) {
        node().destroy();
    }
}

void add_tap_markers(Node& scene, LevelSchematicManager& disc, const PlayerController& player) {
    if (GlobalSettings::TESTING_ACTIVE) {
        scene.add_child("Tap markers").add<TapMarkers>(disc, player);
    }
}

} // namespace zuv
