#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

#include <functional>

namespace zuv {

/// The breathing of a menu object on the beat, four music steps a breath: the title wedge that stands at twelve while
/// the camera rests on the title wheel, and a padlock that the player can afford, which breathes on any layer until
/// its page is built again.
class pulsing_object final : public Component {
public:
    /// A wedge of the title wheel: it breathes while `upright` says it stands at twelve and the camera is on layer
    /// `menu_level`, and comes back to its rest size before it stops.
    void setup(int menu_level, std::function<bool()> upright);
    /// A padlock for `price` bits: it breathes for good when the player had that much as it was built.
    void setup_padlock(int price);
    /// The size it breathes around.
    void set_rest_scale(float scale);
    /// The daily wedge: `ring` shows the player's streak of daily challenges in a row, as it stands each frame.
    void show_daily_streak(Image& ring) { daily_streak_ = &ring; }

    void on_frame() override;

    float pulse() const { return pulsing_scale_; }

    /// A breath's share of the size.
    static constexpr float strength = 0.035F;

private:
    void breathe();
    void apply();

    std::function<bool()> upright_;
    Ref<Image> daily_streak_;
    int menu_level_ = 1;
    float this_scale_ = 1;
    float pulsing_scale_ = 0;
    float timer1_ = 0;
    bool pulse_now_ = false;
    bool pulsing_always_ = false;
};

} // namespace zuv
