#pragma once

#include "engine/math/vectors.h"
#include "engine/render/bitmap.h"
#include "engine/scene/singleton.h"

#include <array>

namespace zuv {

/// The desktop edition's own mouse cursors, in three sizes that follow the height of the screen: an ordinary one,
/// one for over a control and one for drawing. The controller keeps the pictures and hot spots of the size in use;
/// the platform's own cursor is what is shown.
class mouse_cursor_controller final : public Singleton<mouse_cursor_controller> {
public:
    using Cursors = std::array<Bitmap, 3>;

    void on_create() override;
    /// A new screen height, whoever chose it, chooses the tier again.
    void on_frame() override;

    /// Tier 1 below 960 pixels, 3 above 1600, 2 from 960 to 1600.
    static int screen_tier(float screen_height);
    void set_screen_tier(float screen_height);
    /// Takes the pictures of tier 1, 2 or 3; any other tier keeps the current ones. Either way the drawing cursor's
    /// hot spot is worked out again from its current picture.
    void set_cursor_image_size(int this_tier);

    Cursors cursorTexture_on;
    Cursors cursorTexture_off;
    Cursors cursorTexture_draw;

    const Bitmap* current_cursorTexture_on() const { return current_on_; }
    const Bitmap* current_cursorTexture_off() const { return current_off_; }
    const Bitmap* current_cursorTexture_draw() const { return current_draw_; }
    IVec2 hotSpot_normal() const { return hot_spot_normal_; }
    IVec2 hotSpot_centre() const { return hot_spot_centre_; }

private:
    const Bitmap* current_on_ = nullptr;
    const Bitmap* current_off_ = nullptr;
    const Bitmap* current_draw_ = nullptr;
    IVec2 hot_spot_normal_{15, 15};
    IVec2 hot_spot_centre_{0, 0};
    int screen_height_ = 0;
};

} // namespace zuv
