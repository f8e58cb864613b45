#pragma once

#include "engine/math/colour.h"
#include "engine/scene/singleton.h"

namespace zuv {

class PlayerController;
class RimmedSprite;

/// The small square that the player sees. It moves the player's node after the attempt and stretches with its speed.
class PlayerFigure final : public SceneSingleton<PlayerFigure> {
public:
    enum class Look { normal = 1, retro = 2 };

    explicit PlayerFigure(const PlayerController& player) : player_(player) {}

    /// Even then it is hidden once the attempt is over.
    void show_player(bool visible) { shown_ = visible; }
    void change_player_colour(Colour colour) const;
    void change_player_graphic(Look look) const;

    void on_create() override;
    void on_frame() override;
    /// Before the camera and the trails, which follow it.
    int order() const override { return -1; }

private:
    float height_between_steps() const;

    const PlayerController& player_;
    RimmedSprite* sprite_ = nullptr;
    bool shown_ = false;
};

} // namespace zuv
